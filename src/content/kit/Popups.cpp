/*
 * Turns a plain node into an animated popup. Each kind first adds a dimmer, then its content, and
 * last the components and the two-state animator that plays opening and closing. The "show" flag
 * drives that animator, and the end of the closing clip hides or destroys the root. The button
 * helpers find their place by the node names "Panel" and "Content", so those names are part of the
 * contract.
 */
#include "content/kit/Popups.h"

#include "content/kit/Motion.h"
#include "content/kit/Surfaces.h"
#include "core/util/EscapeDetector.h"
#include "engine/animation/StateAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/SpringsIn.h"
#include "engine/ui/Canvas.h"

namespace kit {
namespace {

constexpr float kOpenSeconds = 0.26f;
constexpr float kCloseSeconds = 0.12f;

// The whole root fades, dimmer included, while only the node named `popping` changes size.
AnimationClip opening(const std::string& popping) {
    AnimationClip clip(Wrap::Hold);
    clip.opacity("", {{0, 0}, {kOpenSeconds / 2, 1}})
        .scale(popping, {{0, 0.8f}, {0.16f, 1.05f, Ease::OutQuad}, {kOpenSeconds, 1, Ease::InOutQuad}})
        .value(popping, "touchable", setTouchable, {{0, 1}});
    return clip;
}

AnimationClip closing(const std::string& popping, AfterHiding after) {
    AnimationClip clip(Wrap::Hold);
    clip.opacity("", {{0, 1}, {kCloseSeconds, 0}})
        .scale(popping, {{0, 1}, {kCloseSeconds, 0.85f, Ease::InQuad}})
        .value(popping, "touchable", setTouchable, {{0, 0}})
        .event(kCloseSeconds, [after](Node& root) {
            // Returns at once, because the steps below are for a root that lives on.
            if (after == AfterHiding::Destroy) return root.destroy();
            root.get<Popup>().fullyHide();
            root.get<StateAnimator>().set("show", true);  // Activating it is then enough to show it again.
        });
    return clip;
}

/// Makes the root a popup in which `popping` is what springs in.
Popup& animate(Node& root, Node& popping, AfterHiding after) {
    popping.add<OpacityGroup>();
    popping.add<SpringsIn>();
    root.add<OpacityGroup>();
    root.add<DrawGroup>();
    root.add<AudioSource>("popup").playOnCreate = true;
    root.add<StateAnimator>(TimeBase::Real)
        .state("opening", opening(popping.name))
        .state("closing", closing(popping.name, after))
        .when("opening", "closing", "show", false)
        .when("closing", "opening", "show", true)
        .set("show", true);
    return root.add<Popup>();
}

void addDimmer(Node& root) {
    // Has to be called before the content is added, so that the dimmer lies beneath it. The -1
    // lets it reach one unit past each edge.
    auto& dimmer = root.stretched().addChild("Dimmer").stretched(-1).add<Image>();
    dimmer.color = theme::kDimmer;
    dimmer.takesTouches = true;
}

}  // namespace

Node& titledPanel(Node& parent, const Words& title, Vec2 size) {
    Node& frame = panel(parent, "Panel", size).at({0, -10});
    Node& body = frame.addChild("Content").stretched(16, 36, 16, 21);
    ribbon(frame, title);
    return body;
}

PopupParts popup(Node& root, const Words& title, Vec2 size, AfterHiding after) {
    addDimmer(root);
    Node& body = titledPanel(root, title, size);
    // The body's parent is the panel's frame, so the ribbon springs in along with the content.
    return {animate(root, *body.parent(), after), body};
}

PopupParts overlay(Node& root, AfterHiding after) {
    addDimmer(root);
    Node& body = root.addChild("Content").stretched();
    return {animate(root, body, after), body};
}

Widget<Button> closeButton(const Popup& popup) {
    // An overlay has no "Panel". Its button goes on "Content" instead, further in because that
    // node fills the screen.
    Node* frame = popup.node().findChild("Panel");
    const auto close =
        iconButton(frame ? *frame : popup.node().child("Content"), "close", Alert, "icon-close");
    pressOnBackKey(*close);
    return close.pinned(anchor::kTopRight, frame ? Vec2{-12, -10} : Vec2{-34, -34});
}

void closable(Popup& popup) {
    closeButton(popup).wire(popup, &Popup::hide);
}

void pressOnBackKey(Button& button) {
    button.node().add<EscapeDetector>().onEscape.wire(button, [](Button& pressed) {
        // This calls the click handler directly, so it has to check for a disabled button itself.
        if (pressed.interactable) pressed.onClick();
    });
}

Widget<Button> cornerButton(Node& sheet, std::string name, Sprite icon) {
    const auto corner = iconButton(sheet, std::move(name), Secondary, icon);
    pressOnBackKey(*corner);
    return corner.pinned(anchor::kTopRight, {-34, -32});
}

Widget<Button> homeButton(Node& sheet, std::string name) {
    return cornerButton(sheet, std::move(name), "icon-home");
}

}  // namespace kit
