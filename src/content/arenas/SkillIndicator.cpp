/*
 * Builds a round charge dial out of stacked discs and rings and animates it. The fill of the ring
 * "Charge" is the shared state: the view controller holds that ring as `TopImage`, and ChargeDial
 * reads it on each update to place the bead and to set "full" on the animator. The animator leaves
 * "hidden" once "show" is set, then goes back and forth between "charging" and "ready" as "full"
 * changes. The register added to the holder's node is given the same view.
 */
#include "content/arenas/SkillIndicator.h"

#include "battle/rig/StickmanUpdater.h"
#include "battle/skills/StickmanSkillViewController.h"
#include "content/kit/Labels.h"
#include "content/kit/Surfaces.h"
#include "engine/animation/StateAnimator.h"

namespace arena {
namespace {

constexpr Color kChargeColor = Color::hex(0x4FF0FF);
constexpr float kRingRadius = 22.5f;
constexpr float kRingWidth = 5;
constexpr Vec2 kFromCorner{40, 42};

/// Leads the charge round the ring with a bead, and tells the animator how things stand.
class ChargeDial : public Component {
    void update() override {
        const auto& view = get<StickmanSkillViewController>();
        const float charge = view.TopImage->fillAmount;
        // A charge of 0 gives 90 degrees, the top, and 0.25 gives 0 degrees, the right, at (22.5,
        // 0). So the bead runs clockwise, as the ring's fill does.
        node().child("Dial/Bead").setPosition(Vec2::fromAngle(90 - 360 * charge) * kRingRadius);
        get<StateAnimator>().set("full", charge >= 1);
        // Set once there is an archer and not cleared here, so the dial does not hide again.
        if (view.Archer) get<StateAnimator>().set("show", true);
    }
};

Node& addDisc(Node& dial, std::string name, float radius, BoxStyle style) {
    style.radius = kInfinity;
    return kit::box(dial, std::move(name), style).sized({2 * radius, 2 * radius});
}

RoundedBox& addRing(Node& dial, std::string name, Color color) {
    const BoxStyle style{.top = color.withAlpha(0), .outline = color, .outlineWidth = kRingWidth};
    // 22.5 + 5 / 2 = 25 is the outer radius, so the middle of an outline drawn inwards lies on the
    // bead's path.
    return addDisc(dial, std::move(name), kRingRadius + kRingWidth / 2, style).get<RoundedBox>();
}

AnimationClip charging() {
    AnimationClip clip(Wrap::Hold);
    // Bolt and Glow are keyed at rest because "ready" can be left in mid-pulse; the blend then
    // brings them back.
    clip.scale("Dial", {{0, 1}}).scale("Dial/Bolt", {{0, 1}}).opacity("Dial/Glow", {{0, 0}});
    return clip;
}

AnimationClip ready() {
    AnimationClip clip(Wrap::PingPong);
    clip.scale("Dial/Bolt", {{0, 1.05f}, {0.35f, 1.3f, Ease::InOutSine}})
        .opacity("Dial/Glow", {{0, 0.6f}, {0.35f, 1, Ease::InOutSine}});
    return clip;
}

}  // namespace

Node& skillIndicator(Node& parent, Side side, StickmanUpdater& holder) {
    constexpr float kBlend = 0.2f;
    const Vec2 corner = side == Side::Left ? anchor::kBottomLeft : anchor::kBottomRight;
    Node& root = parent.addChild("SkillIndicator").pinned(corner, onSide(side, kFromCorner));

    Node& dial = root.addChild("Dial");
    kit::picture(dial, "Glow", "glow", 1.7f)->color = kChargeColor;
    addDisc(dial, "Shadow", 29, {theme::kInk.withAlpha(0.25f)}).at({0, -3});
    addDisc(dial, "Well", 29, {.top = theme::kWell, .outline = theme::kInk, .outlineWidth = theme::kOutline});
    addRing(dial, "Track", theme::kCard);
    RoundedBox& charge = addRing(dial, "Charge", kChargeColor);
    charge.fill = Image::Fill::Clockwise;
    charge.fillAmount = 0;
    addDisc(dial, "Bead", 3.6f, {theme::kWhite});
    addDisc(dial, "Face", 17.75f, {kit::Secondary.top, kit::Secondary.bottom, 0, theme::kInk, 1.5f});
    kit::icon(dial, "Bolt", "icon-skill", 29);

    root.add<StateAnimator>()
        .state("hidden", AnimationClip(Wrap::Hold).scale("Dial", {{0, 0}}).opacity("Dial/Glow", {{0, 0}}))
        .state("charging", charging())
        .state("ready", ready())
        .when("hidden", "charging", "show", true, kBlend)
        .when("charging", "ready", "full", true, kBlend)
        .when("ready", "charging", "full", false, kBlend);

    auto& view = root.add<StickmanSkillViewController>();
    view.TopImage = charge;
    root.add<ChargeDial>();
    holder.node().add<StickmanSkillViewRegister>().indicator = view;
    return root;
}

}  // namespace arena
