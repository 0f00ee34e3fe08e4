#pragma once

#include "engine/animation/AnimationClip.h"

/// One clip in one player: how it is played, and how far it has come.
class AnimationState {
public:
    explicit AnimationState(SharedClip clip) : wrap(clip->wrap()), clip_(std::move(clip)) {}

    Wrap wrap;
    /// For each animated number, higher layers take their weight first and leave the rest to the lower ones.
    /// The shares are then scaled to add up to 1, so a state that is alone poses fully at any weight above 0.
    int layer = 0;
    float weight = 1;
    /// Not negative. At 0 the state stays wherever `time` is put, even at its end.
    float speed = 1;
    /// Seconds into the clip.
    float time = 0;

    const SharedClip& clip() const { return clip_; }
    float length() const { return clip_->length(); }
    /// 0 at the start and 1 at the end; always 0 for a clip without length.
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void setNormalizedTime(float fraction) { time = fraction * length(); }

    bool isPlaying() const { return playing_; }
    /// How often it has reached its end since it was last started.
    int passes() const { return passes_; }

private:
    friend class ClipPlayer;

    struct DueEvent {
        float secondsAgo;
        AnimationClip::Callback callback;
    };

    void start();
    void stop();
    /// Moves the time on, and adds the events that it passes to `due`.
    void advance(float seconds, std::vector<DueEvent>& due);
    bool repeats() const { return (wrap == Wrap::Loop || wrap == Wrap::PingPong) && length() > 0; }
    float period() const { return wrap == Wrap::PingPong ? 2 * length() : length(); }
    /// When a moment of the clip last came round by the time `until`, or else when it first will.
    float lastPassing(float moment, float until) const;
    /// Where in the clip the pose is taken from.
    float poseTime() const;

    SharedClip clip_;
    /// For each track of the clip its channel in the player's `Pose`, once the state has been posed.
    std::vector<std::size_t> channels_;
    int passes_ = 0;
    bool playing_ = false;
    bool justStarted_ = false;
};
