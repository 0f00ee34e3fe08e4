/*
 * Builds pieces of the display over a match: score banners, the clock and the coin that flies off
 * when taken. Each function puts a controller on a node and sets the animation beside it. In
 * `scoreBanner` the controller's `onScored` event triggers the jump, while `countdown` lets
 * `LastSeconds` read the clock that it adds to the same node.
 */
#include "content/arenas/Hud.h"

#include "battle/items/CoinTakeController.h"
#include "content/arenas/LastSeconds.h"
#include "content/kit/Kit.h"
#include "core/ui/timers/CountdownController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateAnimator.h"
#include "engine/audio/AudioSource.h"

namespace arena {
namespace {

constexpr float kScoreSize = 29;

AnimationClip scoreJump() {
    AnimationClip clip(Wrap::Hold);
    // The number is gold from the start, as the first colour key holds until 0.2 seconds. Both
    // tracks end at the resting look, so holding the last frame leaves no trace.
    clip.scale("Value", {{0, 1}, {0.08f, 1.45f, Ease::OutQuad}, {0.35f, 1, Ease::OutBack}})
        .color("Value", {{0.2f, theme::kCoin}, {0.5f, theme::kWhite}});
    return clip;
}

/// The coin hops out of the archer's chest and spins below the place of a headshot's caption. It drops its
/// number as it leaves for the counter.
AnimationClip coinFlourish() {
    const Keyframes<Vec2> hop{
        {0, {0, -72}}, {0.35f, {0, -44}, Ease::OutBack}, {0.7f, {0, -44}}, {1.4f, {0, 0}, Ease::OutQuad}};
    AnimationClip clip(Wrap::Hold);
    // Both nodes follow the same hop as an offset, so the number keeps its place 15 to the right
    // of the coin.
    clip.offset("Coin", hop).offset("number", hop);
    // Narrowing to a tenth of the width and back, twice, looks like one full turn of a flat coin.
    clip.scaleXY("Coin", {{0.1f, {1, 1}},
                          {0.25f, {0.1f, 1}, Ease::InSine},
                          {0.4f, {1, 1}, Ease::OutSine},
                          {0.55f, {0.1f, 1}, Ease::InSine},
                          {0.7f, {1, 1}, Ease::OutSine}})
        .opacity("number", {{0.65f, 1}, {0.85f, 0}});
    return clip;
}

}  // namespace

Node& banner(Node& parent, std::string name, const kit::Words& title) {
    Node& node = kit::picture(parent, std::move(name), "hud-score").pinned(anchor::kTop);
    kit::text(node, "Title", title, kit::plain(10), theme::kMuted).at({0, -9.5f});
    kit::text(node, "Value", {}, kit::inked(kScoreSize)).at({0, -29}).sized({88, 40});
    return node;
}

kit::Widget<ScoreBarController> scoreBanner(Node& parent, std::string name, const kit::Words& title) {
    // The qualifier is needed because the new variable `banner` already hides the function of that
    // name here.
    Node& banner = arena::banner(parent, std::move(name), title);

    auto& animator = banner.add<StateAnimator>(TimeBase::Real)
                         .state("still")
                         .state("jumping", scoreJump())
                         .onTrigger(StateAnimator::kAny, "jumping", "scored");
    auto& bar = banner.add<ScoreBarController>();
    bar.onScored.wire(animator, &StateAnimator::trigger, "scored");
    return bar;
}

CountdownController& countdown(Node& text, float seconds) {
    auto& clock = text.add<CountdownController>(seconds);
    text.add<LastSeconds>([](const Node& node) {
        const auto* running = node.find<CountdownController>();
        // Without a clock the time left reads as 0, which `LastSeconds` shows in red.
        return running ? running->currentTime : 0;
    });
    return clock;
}

void buildCoinTake(Node& root) {
    root.drawOrder = 10;
    root.add<CoinTakeController>();
    kit::icon(root, "Coin", "icon-coin", 28);
    kit::text(root, "number", {}, kit::inked(kit::kButtonSize, anchor::kLeft), theme::kCoin).at({15, 0});
    root.add<Animator>(coinFlourish());
    root.add<AudioSource>("coin").playOnCreate = true;
}

}  // namespace arena
