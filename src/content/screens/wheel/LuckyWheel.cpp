#include "content/screens/wheel/LuckyWheel.h"

#include "content/kit/Rewards.h"
#include "engine/animation/Animator.h"
#include "menus/rewards/SpinController.h"

namespace {

constexpr float kSegment = SpinEngine::kSegmentAngle;

/// Four turns clockwise: a shove, and a long run-out that starts at the speed at which the shove ends.
SpinEngine::SequenceCurve motion() {
    return {{{0.4f, -180, Ease::InQuad}, {4.2f, -1260, Ease::OutCubic}}};
}

/// Places the last ticks a segment apart, like the pegs that pass the pointer. There are too few for every
/// peg, so the earlier ones, which blur anyway, spread over the rest of the way.
Curve tickTimes(const SpinEngine::SequenceCurve& motion) {
    constexpr int kLast = SpinController::kTicks - 1;
    constexpr float kSearchStep = 0.005f;
    const float whole = std::abs(motion.totalDistance());
    const float unticked = whole - kSegment * (kLast + 0.5f);

    std::vector<Keyframe<float>> keys;
    float time = 0;
    for (int tick = 0; tick <= kLast; ++tick) {
        const auto toCome = static_cast<float>(kLast - tick);
        const float left = kSegment * (toCome + 0.5f) + unticked * std::pow(toCome / kLast, 3.f);
        while (std::abs(motion.getDistance(time)) < whole - left) time += kSearchStep;
        keys.push_back({static_cast<float>(tick) / kLast, time / motion.duration()});
    }
    return keys;
}

/// Each peg bends the pointer aside as it comes by, and lets it spring back.
class Flapper : public Component {
public:
    explicit Flapper(Node& disc) : disc_(disc) {}

private:
    static constexpr float kFullBend = 30;
    static constexpr float kSpringBack = 260;
    /// The last share of a segment, in which its peg touches the pointer.
    static constexpr float kContact = 0.2f;

    void lateUpdate() override {
        const float segments = 0.5f - disc_->rotation() / kSegment;
        const float along = segments - std::floor(segments);
        const bool pegPassed = along < std::exchange(along_, along) - kContact;
        const float pushed = pegPassed ? 1 : clamp01(1 - (1 - along) / kContact);
        node().setRotation(
            std::max(kFullBend * pushed, node().rotation() - kSpringBack * gameTime().delta()));
    }

    Ref<Node> disc_;
    float along_ = 0;
};

Node& addMark(Node& disc) {
    Node& mark = kit::picture(disc, "Mark", "wheel-mark").hidden();
    mark.setSiblingIndex(0);
    mark.add<Animator>(AnimationClip(Wrap::PingPong).opacity("", {{0, 1}, {0.3f, 0.35f, Ease::InOutSine}}));
    return mark;
}

}  // namespace

SpinController& makeSpinnable(Node& wheel) {
    Node& disc = wheel.child("Disc");
    wheel.child("Pointer").add<Flapper>(disc);

    auto& engine = disc.add<SpinEngine>();
    engine.backupCurve = motion();
    engine.mark = addMark(disc);

    auto& spin = disc.add<SpinController>();
    spin.audioSource = disc.add<AudioSource>();
    spin.CoinSound = "coin";
    spin.ItemSound = "pickup";
    spin.Scrolling = "wheel-tick";
    spin.SpinSoundCurve = tickTimes(engine.backupCurve);
    spin.onPrizeWon.wire(
        wheel, [](const Node& over, int index) { kit::celebrate(over, SpinController::kPrizes[index]); });
    return spin;
}
