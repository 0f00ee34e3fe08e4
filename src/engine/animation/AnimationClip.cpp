/*
 * Builds a clip out of plain number tracks: the keys of a vector, colour or switch are split into
 * one curve per number, so playing and blending deal in floats alone. The builder methods hand
 * their tracks to `add`, which stretches the clip's length to cover the new curve, and return the
 * clip so that calls can be chained. A `SharedClip` then lets several players read one finished
 * clip.
 */
#include "engine/animation/AnimationClip.h"

namespace {

/// One number of each key's value.
template <class T>
Curve part(const Keyframes<T>& whole, float T::*member) {
    std::vector<Keyframe<float>> keys;
    keys.reserve(whole.keys().size());
    // The parts keep the whole key's time and ease, so they stay in step: {0, {0, 0}} and {0.3,
    // {0, 2}} give y the keys {0, 0} and {0.3, 2}.
    for (const auto& key : whole.keys()) keys.push_back({key.time, key.value.*member, key.ease});
    return keys;
}

}  // namespace

AnimationClip& AnimationClip::position(const std::string& path, const Keyframes<Vec2>& keys) {
    add({path, Property::X, part(keys, &Vec2::x)});
    return add({path, Property::Y, part(keys, &Vec2::y)});
}

AnimationClip& AnimationClip::offset(const std::string& path, const Keyframes<Vec2>& keys) {
    add({path, Property::X, part(keys, &Vec2::x), /*fromRest=*/true});
    return add({path, Property::Y, part(keys, &Vec2::y), /*fromRest=*/true});
}

AnimationClip& AnimationClip::rotation(const std::string& path, Curve degrees) {
    return add({path, Property::Rotation, std::move(degrees)});
}

AnimationClip& AnimationClip::scale(const std::string& path, const Curve& keys) {
    add({path, Property::ScaleX, keys});
    return add({path, Property::ScaleY, keys});
}

AnimationClip& AnimationClip::scaleXY(const std::string& path, const Keyframes<Vec2>& keys) {
    add({path, Property::ScaleX, part(keys, &Vec2::x)});
    return add({path, Property::ScaleY, part(keys, &Vec2::y)});
}

AnimationClip& AnimationClip::opacity(const std::string& path, Curve keys) {
    return add({path, Property::Opacity, std::move(keys)});
}

AnimationClip& AnimationClip::color(const std::string& path, const Keyframes<Color>& keys) {
    add({path, Property::Red, part(keys, &Color::r)});
    add({path, Property::Green, part(keys, &Color::g)});
    add({path, Property::Blue, part(keys, &Color::b)});
    return add({path, Property::Alpha, part(keys, &Color::a)});
}

AnimationClip& AnimationClip::active(const std::string& path, const Keyframes<bool>& keys) {
    std::vector<Keyframe<float>> steps;
    steps.reserve(keys.keys().size());
    // The key's own ease gives way to Step, so {0, false}, {0.2, true} reads 0 until 0.2 and 1
    // from there on. A linear ease would pass 0.5 at 0.1 and switch the node early.
    for (const auto& key : keys.keys()) steps.push_back({key.time, key.value ? 1.f : 0.f, Ease::Step});
    return add({path, Property::Active, std::move(steps)});
}

AnimationClip& AnimationClip::value(const std::string& path, std::string name, Setter setter, Curve keys) {
    return add({.path = path,
                .property = Property::Custom,
                .curve = std::move(keys),
                .customName = std::move(name),
                .setter = std::move(setter)});
}

AnimationClip& AnimationClip::event(float time, Callback callback) {
    events_.push_back({time, std::move(callback)});
    // An event after the last key lengthens the clip; otherwise playing could end before reaching
    // it.
    return lasting(time);
}

AnimationClip& AnimationClip::lasting(float seconds) {
    length_ = std::max(length_, seconds);
    return *this;
}

AnimationClip& AnimationClip::add(Track track) {
    return lasting(tracks_.emplace_back(std::move(track)).curve.length());
}

const AnimationClip& SharedClip::operator*() const {
    static const AnimationClip kEmpty;
    return clip_ ? *clip_ : kEmpty;
}
