#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Curve.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

class Node;

/// What a clip does at its end.
enum class Wrap {
    Once,  ///< Shows its last pose, stops and rewinds.
    Hold,  ///< Plays on in its last pose.
    Loop,
    PingPong,
};

/// Keyframes for the nodes below an animator, each found by its path from the animator's node ("" is that
/// node itself). A track whose node is missing waits for it.
///
///     AnimationClip wave(Wrap::PingPong);
///     wave.rotation("Arm", {{0, 10}, {0.3f, 40, Ease::OutBack}}).offset("", {{0, {0, 0}}, {0.3f, {0, 2}}});
class AnimationClip {
public:
    using Setter = std::function<void(Node& target, float value)>;
    /// Gets the animator's node. All users of the clip share it, so it captures no node or component.
    using Callback = std::function<void(Node& root)>;

    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Opacity, Red, Green, Blue, Alpha, Active, Custom };

    /// The keys of one number.
    struct Track {
        std::string path;
        Property property;
        Curve curve;
        bool fromRest = false;
        std::string customName;
        Setter setter;
    };
    struct TimedEvent {
        float time;
        Callback callback;
    };

    explicit AnimationClip(Wrap wrap = Wrap::Once) : wrap_(wrap) {}

    /// The anchored position.
    AnimationClip& position(const std::string& path, const Keyframes<Vec2>& keys);
    /// Measured from wherever the node was last put by anything but the animator.
    AnimationClip& offset(const std::string& path, const Keyframes<Vec2>& keys);
    AnimationClip& rotation(const std::string& path, Curve degrees);
    AnimationClip& scale(const std::string& path, const Curve& keys);
    AnimationClip& scaleXY(const std::string& path, const Keyframes<Vec2>& keys);
    /// Of the node's `OpacityGroup`, which is added if there is none.
    AnimationClip& opacity(const std::string& path, Curve keys);
    /// Of the node's first `Graphic`.
    AnimationClip& color(const std::string& path, const Keyframes<Color>& keys);
    /// Switches the node at each key: `{{0, false}, {0.2f, true}}`.
    AnimationClip& active(const std::string& path, const Keyframes<bool>& keys);
    /// Any other number. Tracks of the same path and `name` blend with each other.
    AnimationClip& value(const std::string& path, std::string name, Setter setter, Curve keys);

    /// Called after the posing of the frame in which playing passes `time`. Scrubbing calls none.
    AnimationClip& event(float time, Callback callback);
    /// Makes the clip last at least that long.
    AnimationClip& lasting(float seconds);

    Wrap wrap() const { return wrap_; }
    /// Seconds up to the last key or event.
    float length() const { return length_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<TimedEvent>& events() const { return events_; }

private:
    AnimationClip& add(Track track);

    Wrap wrap_;
    float length_ = 0;
    std::vector<Track> tracks_;
    std::vector<TimedEvent> events_;
};

/// A finished clip, which any number of animators may play. It is made from a clip, or from what
/// `resources().loadAsset<AnimationClip>` gives. One that is unset reads as a clip without tracks.
class SharedClip {
public:
    SharedClip() = default;
    SharedClip(AnimationClip clip) : clip_(std::make_shared<AnimationClip>(std::move(clip))) {}
    SharedClip(std::shared_ptr<AnimationClip> clip) : clip_(std::move(clip)) {}

    explicit operator bool() const { return clip_ != nullptr; }
    bool operator==(const SharedClip&) const = default;
    const AnimationClip& operator*() const;
    const AnimationClip* operator->() const { return &**this; }

private:
    std::shared_ptr<const AnimationClip> clip_;
};
