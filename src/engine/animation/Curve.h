#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/math/Scalar.h"

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    /// How the value gets here from the key before.
    Ease ease = Ease::Linear;
};

/// A value over time, from keys in order of time: `{{0, 10}, {0.3f, 40, Ease::OutBack}}`. It is level before
/// the first key and after the last.
template <class T>
class Keyframes {
public:
    Keyframes(std::initializer_list<Keyframe<T>> keys) : keys_(keys) {}
    Keyframes(std::vector<Keyframe<T>> keys) : keys_(std::move(keys)) {}

    T evaluate(float time) const {
        if (keys_.empty()) return {};
        const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe<T>::time);
        if (next == keys_.begin()) return keys_.front().value;
        if (next == keys_.end()) return keys_.back().value;
        const Keyframe<T>& last = *(next - 1);
        return mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
    }

    /// The time of the last key.
    float length() const { return keys_.empty() ? 0 : keys_.back().time; }
    const std::vector<Keyframe<T>>& keys() const { return keys_; }

private:
    std::vector<Keyframe<T>> keys_;
};

/// A keyframed function of one number.
class Curve : public Keyframes<float> {
public:
    using Keyframes::Keyframes;

    /// From (0, 0) to (1, 1).
    Curve(Ease ease = Ease::Linear) : Keyframes{{0, 0}, {1, 1, ease}} {}
};
