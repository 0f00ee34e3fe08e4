/*
 * Draws a button and animates its press from a single number, the depth. Once a frame `lateUpdate`
 * compares the `Button` with the remembered state and works out the depth from the time since the
 * last change. `setDepth` then scales the node and moves its children, while `draw` lowers the
 * face by the same `drop()`, so that face and label stay together.
 */
#include "content/kit/ButtonSkin.h"

#include <array>

#include "engine/animation/Curve.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace kit {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kSquash = 0.05f;
constexpr float kShadowDrop = 3;
constexpr float kGlossHeight = 0.42f;

/// The depth after letting go: through 104 % of the size and back to rest.
const Curve kSpringBack{{0, 1}, {0.08f, -0.8f, Ease::OutQuad}, {0.16f, 0, Ease::InOutQuad}};

// A full press gives 0.95 of the size, and the spring's -0.8 gives 1.04.
float squashAt(float depth) {
    return 1 - kSquash * depth;
}

/// The short bright stroke in the upper-left corner.
void drawGlint(Painter& painter, const Rect& face, float radius, Color tint) {
    // Six points in steps of 11 degrees run from 105 to 160 degrees, which keeps the stroke within
    // the upper-left quarter.
    constexpr float kFirstAngle = 105, kAngleStep = 11, kInset = 4;
    const Vec2 center{face.min.x + radius, face.max.y - radius};
    std::array<RibbonPoint, 6> arc;
    for (std::size_t i = 0; i < arc.size(); ++i) {
        // Thinner ends make the stroke taper.
        const bool isEnd = i == 0 || i + 1 == arc.size();
        arc[i] = {
            center + Vec2::fromAngle(kFirstAngle + kAngleStep * static_cast<float>(i)) * (radius - kInset),
            isEnd ? 1.2f : 2.f, tint.withAlpha(0.65f * tint.a)};
    }
    painter.ribbon(arc);
}

}  // namespace

ButtonSkin::ButtonSkin(const Role& role, float radius, float lip) : role(role), radius(radius), lip(lip) {
    takesTouches = true;
}

void ButtonSkin::draw(Painter& painter) const {
    const Role& colors = interactable_ ? role : Disabled;
    Rect body = node().rect();
    // Only the top edge comes down, so a pressed body gets shorter while its lower edge stays put.
    body.max.y -= drop();
    // Half the shorter side is the limit, which turns an infinite radius into a disc or a capsule.
    const float outer = std::min({radius, body.width() / 2, body.height() / 2});
    const float inner = outer - theme::kOutline;
    Rect face = body.grown(-theme::kOutline);
    // The lip that shows below the face shrinks with the press: with a lip of 5, from 5 at rest to
    // 1 at full depth.
    face.min.y += lip - drop();

    constexpr Color kShadow = theme::kInk.withAlpha(0.25f);
    const Vec2 lowered{0, drop() - kShadowDrop};
    // The body hides the shadow but for its lower edge, and the face hides the body but for its rim and lip.
    const BoxStyle shadow = BoxStyle{kShadow, kShadow, outer}.withMiddleCovered();
    BoxStyle lipped{colors.lip, colors.lip, outer, theme::kInk, theme::kOutline};
    // At rest the face begins `lip + kOutline` above the body's lower edge. With smaller corners
    // the body's middle would reach below that and show, so it must then be painted.
    if (outer >= lip + theme::kOutline) lipped = lipped.withMiddleCovered();
    painter.box({body.min + lowered, body.max + lowered}, shadow, color);
    painter.box(body, lipped, color);
    painter.box(face, {colors.top, colors.bottom, inner}, color);
    if (radius != kInfinity) {
        const Rect gloss{{face.min.x + 3, face.max.y - face.height() * kGlossHeight}, face.max - Vec2{3, 2}};
        painter.box(gloss, {theme::kWhite.withAlpha(0.38f), theme::kWhite.withAlpha(0.04f), inner - 2},
                    color);
    }
    drawGlint(painter, face, inner, color);
}

void ButtonSkin::lateUpdate() {
    const auto* button = find<Button>();
    if (!button) return;
    if (interactable_ != button->interactable) {
        interactable_ = button->interactable;
        if (Node* label = node().findChild("Label"))
            label->findOrAdd<OpacityGroup>().alpha = interactable_ ? 1 : 0.75f;
    }
    if (pressed_ != button->isPressed()) {
        pressed_ = !pressed_;
        sinceChange_ = 0;
        // A press that interrupts the spring starts from the depth reached so far, so the button
        // does not jump. From rest, 0.03 of the 0.06 seconds give a depth of 0.5.
        depthAtChange_ = depth_;
    }
    sinceChange_ += gameTime().realDelta();
    setDepth(pressed_ ? mix(depthAtChange_, 1.f, clamp01(sinceChange_ / kPressSeconds))
                      : kSpringBack.evaluate(sinceChange_));
}

void ButtonSkin::setDepth(float depth) {
    // An unchanged depth leaves the node and its children untouched.
    if (depth == depth_) return;
    // Both changes are relative, so that the button may be scaled, mirrored and laid out by others.
    node().setScale(node().scale() * (squashAt(depth) / squashAt(depth_)));
    // `drop()` reads `depth_`, so the old value must be taken before the new depth is stored. The
    // scale above needs the old depth too.
    const float dropBefore = drop();
    depth_ = depth;
    for (Node* child : node().children())
        child->setPosition(child->position() - Vec2{0, drop() - dropBefore});
}

float ButtonSkin::drop() const {
    // The spring's negative depths count as 0, so the overshoot enlarges the button without
    // lifting its face. A full press stops 1 short of the lip's height.
    return std::max(0.f, depth_) * (lip - 1);
}

}  // namespace kit
