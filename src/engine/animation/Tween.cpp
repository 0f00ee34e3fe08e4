/*
 * Runs timed changes on a node as components. A shared update waits out the delay, asks the kind
 * of tween for its start and reach, turns the elapsed time into a fraction and hands the eased
 * fraction to `apply`. The kinds differ in what they change: one of the node's vectors, a number
 * given to a callback, a place on a spline, or a jitter, which also needs the late step to show
 * itself.
 */
#include "engine/animation/Tween.h"

#include <optional>

#include "engine/animation/Spline.h"
#include "engine/base/Random.h"

void Tween::update() {
    elapsed_ += gameTime().delta(options_.timeBase);
    if (!begun_) {
        if (elapsed_ < options_.delay) return;
        begun_ = true;
        // Time beyond the delay counts toward the first pass: 0.35 s against a delay of 0.3 leaves
        // 0.05.
        elapsed_ -= options_.delay;
        const float reach = begin();
        // A reach of 240 at speed 120 takes 2 seconds. A reach of 0 gives a duration of 0, which
        // `wrapTime` treats as being at the end.
        if (options_.speed > 0) options_.duration = reach / options_.speed;
    }

    const float fraction = wrapTime();
    apply(eased(options_.ease, fraction));
    if (options_.onStep && !isDoomed()) guarded(options_.onStep);
    if (options_.loop != LoopType::none || fraction < 1 || isDoomed()) return;
    // Removal goes before the callback, so that a tween started there meets this one already on
    // its way out.
    remove();
    if (options_.onComplete) options_.onComplete();
}

float Tween::wrapTime() {
    const float duration = options_.duration;
    if (duration <= 0) return 1;
    if (options_.loop == LoopType::none) return elapsed_ / duration;
    elapsed_ = std::fmod(elapsed_, options_.loop == LoopType::pingPong ? 2 * duration : duration);
    // With a duration of 2, an elapsed 3 in ping-pong gives 1 - |1 - 1.5| = 0.5, halfway back. A
    // plain loop stays below one duration, where this is just the elapsed share.
    return 1 - std::abs(1 - elapsed_ / duration);
}

namespace {

/// Takes one of the node's vectors from its present value to a target.
template <auto kGet, void (LayoutRect::*kSet)(Vec2)>
class VectorTween : public Tween {
public:
    VectorTween(Vec2 to, TweenOptions options) : Tween(std::move(options)), to_(to) {}

private:
    float begin() override {
        from_ = (node().*kGet)();
        return distance(from_, to_);
    }
    // The end lands on the target itself, so no rounding of the mix is left over.
    void apply(float progress) override { (node().*kSet)(progress == 1 ? to_ : mix(from_, to_, progress)); }

    Vec2 from_;
    Vec2 to_;
};

class NumberTween : public Tween {
public:
    NumberTween(float from, float to, std::function<void(float)> onValue, TweenOptions options)
        : Tween(std::move(options)), from_(from), to_(to), onValue_(std::move(onValue)) {}

private:
    float begin() override { return std::abs(to_ - from_); }
    void apply(float progress) override {
        guarded([&] { onValue_(std::lerp(from_, to_, progress)); });
    }

    float from_;
    float to_;
    std::function<void(float)> onValue_;
};

class PathTween : public Tween {
public:
    PathTween(const std::vector<Vec2>& points, TweenOptions options)
        : Tween(std::move(options)), way_(points) {}

private:
    float begin() override { return way_.length(); }
    void apply(float progress) override {
        // An ease that overshoots stops at the ends of the way, since the spline goes no further.
        if (!way_.isEmpty()) node().setWorldPosition(way_.pointAt(progress * way_.length()));
    }

    Spline way_;
};

/// Displaces the node late in each frame and puts it back early in the next, so that an animator never takes
/// the jitter for a move.
class ShakeTween : public Tween {
public:
    ShakeTween(Vec2 amount, TweenOptions options) : Tween(std::move(options)), amount_(amount) {}

private:
    float begin() override { return amount_.length(); }
    void apply(float progress) override {
        putBack();
        // While its clock stands still, so does the jitter.
        if (progress == std::exchange(progress_, progress)) return;
        const Vec2 draw{cosmeticRng().real(-1, 1), cosmeticRng().real(-1, 1)};
        // The range shrinks with progress: an amount of 8 at 0.75 leaves at most 2 each way, and
        // at 1 nothing.
        jitter_ = amount_ * draw * (1 - progress);
    }
    void lateUpdate() override {
        // A displacement still showing would otherwise be read as the rest position, and the node
        // would wander off.
        putBack();
        rest_ = node().anchoredPosition();
        shown_ = rest_ + jitter_;
        node().setAnchoredPosition(*shown_);
    }
    void whenDisabled() override { putBack(); }

    /// Unless somebody else has placed the node since.
    void putBack() {
        // `shown_` is emptied whatever the outcome, and an empty one equals no position, so a
        // second call changes nothing.
        if (std::exchange(shown_, std::nullopt) == node().anchoredPosition())
            node().setAnchoredPosition(rest_);
    }

    Vec2 amount_;
    Vec2 jitter_;
    Vec2 rest_;
    std::optional<Vec2> shown_;
    float progress_ = 0;
};

template <class Kind>
void stopEach(Node& node) {
    for (Kind* running : node.findAll<Kind>()) {
        // Switched off before its removal, so that a shake has its `whenDisabled` to put the node
        // back.
        running->setEnabled(false);
        running->remove();
    }
}

}  // namespace

namespace tween {

Tween& moveTo(Node& node, Vec2 worldPosition, TweenOptions options) {
    return node.add<VectorTween<&Node::worldPosition, &Node::setWorldPosition>>(worldPosition,
                                                                                std::move(options));
}

Tween& scaleTo(Node& node, Vec2 scale, TweenOptions options) {
    return node.add<VectorTween<&Node::scale, &Node::setScale>>(scale, std::move(options));
}

Tween& shake(Node& node, Vec2 amount, TweenOptions options) {
    // Must come before the adding, or it would find the new shake too.
    stopEach<ShakeTween>(node);
    return node.add<ShakeTween>(amount, std::move(options));
}

Tween& number(Node& owner, float from, float to, std::function<void(float)> onValue, TweenOptions options) {
    return owner.add<NumberTween>(from, to, std::move(onValue), std::move(options));
}

Tween& path(Node& node, const std::vector<Vec2>& worldPoints, TweenOptions options) {
    return node.add<PathTween>(worldPoints, std::move(options));
}

void stopAll(Node& node) {
    stopEach<Tween>(node);
}

}  // namespace tween
