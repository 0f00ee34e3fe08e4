#pragma once

#include "engine/scene/Component.h"

/// A number that glides, in scaled time, to each new target that it is given.
class TweenNumber : public Component {
public:
    static TweenNumber& tweenNumber(Node& node, float value) {
        auto& tween = node.add<TweenNumber>();
        tween.setValueTo(value, 0);
        return tween;
    }

    /// Without any time to take, it jumps there and tells nobody.
    void setValueTo(float to, float time) {
        valueTo = to;
        duration = std::max(time, 0.f);
        if (duration == 0) param = to;
    }

    float param = 0;
    float valueTo = 0;
    /// The seconds still to go.
    float duration = 0;
    Event<float> onParamChanged;

private:
    void update() override {
        if (duration <= 0) return;
        const float step = gameTime().delta();
        param = std::lerp(param, valueTo, std::min(step / duration, 1.f));
        duration -= step;
        onParamChanged(param);
    }
};
