/*
 * Builds tutorial hints out of a card of words, a moving hand and a sound. `pull` makes two
 * children, "Waiting" with the demonstration and "Pulling", and a `TouchWatcher` that shows one or
 * the other by whether a finger is down. `coachedPull` runs `pull` first and then fills "Pulling"
 * with other words and a ring. `dimmer` and `tapThis` stand apart from this pair.
 */
#include "content/arenas/Hints.h"

#include "content/kit/Kit.h"
#include "content/kit/TappingHand.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"

namespace arena::hint {
namespace {

constexpr float kWordsSize = 21;
constexpr BoxStyle kCard{kit::Secondary.top, kit::Secondary.bottom, 16, theme::kInk, theme::kOutline};
/// Above the arrow's flight, and the demonstration below it.
constexpr Vec2 kCardPlace{0, 128};
constexpr Vec2 kDemonstrationMiddle{0, -62};

Node& card(Node& parent, const kit::Words& words) {
    Node& node = kit::box(parent, "Card", kCard);
    // The text comes first because its measured width sets the card's: 200 of text makes a card of
    // 240.
    const auto text = kit::text(node, "Text", words, kit::inked(kWordsSize)).at({0, 1});
    return kit::popIn(node.sized({text->textBounds().width() + 40, 44}));
}

void chime(Node& view) {
    view.add<AudioSource>("popup").playOnCreate = true;
}

/// The hand comes down, pulls, waits and lets go.
AnimationClip pulling(Vec2 vector) {
    constexpr float kDown = 0.4f, kPulled = 1.3f, kUp = 1.8f, kGone = 2.05f, kRound = 2.4f;
    const auto setWidth = [](Node& line, float width) { line.setWidth(width); };
    AnimationClip clip(Wrap::Loop);
    // The finger and the end of the line share their times and easing, so the line always reaches
    // the finger. The jump back to the start falls where the opacity is 0.
    clip.position("Finger", {{kDown, {}}, {kPulled, -vector, Ease::InOutSine}})
        .value("Line", "width", setWidth, {{kDown, 0}, {kPulled, vector.length(), Ease::InOutSine}})
        .scale("Finger/Hand", {{0, 1.35f}, {kDown, 1, Ease::InQuad}, {kUp, 1}, {kGone, 1.35f}})
        .opacity("", {{0, 0}, {kDown / 2, 1}, {kUp, 1}, {kGone, 0}})
        .lasting(kRound);
    for (const char* mark : {"Start", "Line", "Finger/Mark"})
        clip.active(mark, {{0, false}, {kDown, true}, {kUp, false}});
    return clip;
}

void demonstration(Node& parent, Vec2 vector) {
    // The finger travels from this node to `-vector`, so half the vector centres the path. For
    // {100, 40} it runs from {50, -42} to {-50, -82}, whose middle is {0, -62}.
    Node& node = parent.addChild("Demonstration").at(kDemonstrationMiddle + vector / 2);
    Node& line = node.addChild("Line").pivoted(anchor::kLeft).sized({0, 18});
    // With its pivot at the left end, the line grows from the start towards the finger as its
    // width increases.
    line.setRotation((-vector).angle());
    line.add<Image>("aim-line");
    kit::picture(node, "Start", "aim-start");
    Node& finger = node.addChild("Finger");
    kit::picture(finger, "Mark", "aim-finger");
    kit::picture(finger, "Hand", "tutorial-hand");
    node.add<Animator>(pulling(vector));
}

/// Shows its child "Waiting" until a finger is down, and then "Pulling", whose "Ring" it places.
class TouchWatcher : public Component {
public:
    explicit TouchWatcher(Vec2 vector) : vector_(vector) {}

private:
    void update() override {
        // A touch while game time stands still, as in a pause, does not count as pulling.
        const bool pulling = !input().touches().empty() && gameTime().scale > 0;
        node().child("Waiting").setActive(!pulling);
        node().child("Pulling").setActive(pulling);
        // Only `coachedPull` adds a ring, so it may be absent. It is placed once, as the finger
        // lands, and then stays put while the finger moves towards it.
        Node* ring = node().findChild("Pulling/Ring");
        if (ring && input().pointerWentDown()) ring->setWorldPosition(input().pointerPosition() - vector_);
    }

    Vec2 vector_;
};

}  // namespace

void dimmer(Node& view) {
    Node& node = view.addChild("Dimmer").stretched(-1);
    auto& veil = node.add<Image>();
    veil.color = theme::kDimmer.withAlpha(0.45f);
    veil.takesTouches = true;
    // Real time lets the veil fade in even when game time is stopped.
    node.add<Animator>(AnimationClip().opacity("", {{0, 0}, {0.25f, 1}}), TimeBase::Real);
}

void tapThis(Node& button, const kit::Words& words) {
    Node& view = *button.parent();
    // This is measured from the button's own anchor and reused below from the bottom edge, so the
    // button must be pinned to the bottom of its parent.
    const Vec2 place = button.anchoredPosition();
    // There is no room below the button, so the hand comes from above.
    kit::tappingHand(view).pinned(anchor::kBottom, place + Vec2{0, 10}).setRotation(150);
    card(view, words).pinned(anchor::kBottom, place + Vec2{0, 112});
    chime(view);
}

void pull(Node& view, const kit::Words& words, Vec2 vector) {
    Node& waiting = view.addChild("Waiting");
    card(waiting, words).at(kCardPlace);
    demonstration(waiting, vector);
    // After a plain `pull` this stays empty, so a touch simply clears the words and the
    // demonstration away.
    view.addChild("Pulling").setActive(false);
    view.add<TouchWatcher>(vector);
    chime(view);
}

void coachedPull(Node& view, const kit::Words& words, const kit::Words& whilePulling, Vec2 vector) {
    // This must come first, as it creates the "Pulling" node that is filled below.
    pull(view, words, vector);
    Node& pulling = view.child("Pulling");
    card(pulling, whilePulling).at(kCardPlace);
    constexpr Color kInside = kit::Buy.top.withAlpha(0.25f);
    Node& ring = kit::box(pulling, "Ring", {kInside, kInside, kInfinity, kit::Buy.bottom, 4}).sized({42, 42});
    ring.add<Animator>(AnimationClip(Wrap::PingPong).scale("", {{0, 1}, {0.4f, 1.15f, Ease::InOutSine}}));
}

}  // namespace arena::hint
