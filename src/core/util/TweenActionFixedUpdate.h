/*
 * Counts physics steps up to a duration and hands the callback the matching value at each.
 */
#pragma once

#include "engine/scene/Component.h"

/// A linear tween from `range.x` to `range.y` that moves with the physics steps, then removes itself.
class TweenActionFixedUpdate : public Component {
public:
    using Action = std::function<void(float value)>;

    static TweenActionFixedUpdate& addTweenAction(Node& node, Action action, Vec2 range, float duration) {
        auto& tween = node.add<TweenActionFixedUpdate>();
        tween.action = std::move(action);
        tween.range = range;
        tween.duration = duration;
        return tween;
    }

    float duration = 0;
    Vec2 range;
    float currentTime = 0;
    Action action;

private:
    void firstFrame() override { action(range.x); }
    void fixedUpdate() override {
        currentTime += GameTime::kFixedStep;
        // With a range of 2 to 6 and a duration of 2, a `currentTime` of 0.5 gives 2 + 4 * 0.25 =
        // 3.
        if (currentTime < duration) return action(mix(range.x, range.y, currentTime / duration));
        // A duration of 0 arrives here at the first step, so it is never divided by.
        action(range.y);
        remove();
    }
};
