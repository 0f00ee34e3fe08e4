#pragma once

#include <functional>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

/// Moves one number over a span of time and reports each value. It removes itself when it has finished;
/// `remove` cancels it.
class TweenAction : public Component {
public:
    using Action = std::function<void(float value)>;

    /// From `range.x` to `range.y`, linear without a curve. It starts at its first frame, so the caller may
    /// still set the fields below.
    static TweenAction& addTweenAction(Node& node, Action action, Vec2 range, float duration,
                                       Curve curve = {}) {
        return node.add<TweenAction>(std::move(action), range, duration, std::move(curve));
    }

    TweenAction(Action action, Vec2 range, float duration, Curve curve)
        : duration(duration), range(range), curve(std::move(curve)), action(std::move(action)) {}
    /// The callbacks belong to the original's owner, so the tween on a cloned node does nothing.
    TweenAction(const TweenAction& original) : Component(original) {}

    TweenAction& ignoreTimeScale(bool ignore) {
        timeBase_ = ignore ? TimeBase::Real : TimeBase::Scaled;
        return *this;
    }

    float duration = 0;
    Vec2 range;
    /// From the fraction of the time to the fraction of the way, which may leave 0 to 1.
    Curve curve;
    float currentTime = 0;
    /// Above 0, the most that one frame may advance it, in seconds.
    float clampDeltaTime = -1;

    Action action;
    std::function<void()> onStart;
    /// After the last value; not when it is cancelled.
    std::function<void()> onFinish;
    /// However it ends, at the end of that frame.
    std::function<void()> onDestroy;

private:
    void firstFrame() override;
    void update() override;
    void whenDestroyed() override;

    TimeBase timeBase_ = TimeBase::Scaled;
};
