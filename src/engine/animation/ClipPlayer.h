#pragma once

#include <map>
#include <string_view>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Pose.h"

/// Plays clips as named states: the one mechanism under `Animator`, `StateAnimator` and `SkeletonAnimator`.
/// A number that no playing state animates keeps its last value. A name without a state is ignored.
class ClipPlayer {
public:
    /// Above 0, the pose glides for this many seconds whenever a state starts or stops, so it never pops.
    /// Scrubbing still shows at once.
    float blendTime = 0;

    /// Adds a stopped state, in place of any of that name.
    AnimationState& addClip(const std::string& name, SharedClip clip);
    void removeClip(std::string_view name);

    /// Null when there is none. Good until its clip is removed.
    AnimationState* findState(std::string_view name);
    const AnimationState* findState(std::string_view name) const;
    /// For a state that must be there.
    AnimationState& state(std::string_view name);
    std::vector<AnimationState*> states();

    /// Plays the state on from its `time`; stops the others of its layer, and drops what was queued there.
    void play(std::string_view name) { crossFade(name, blendTime); }
    /// The same, gliding from the present pose for `seconds`.
    void crossFade(std::string_view name, float seconds);
    /// Plays it from its start, even if it is playing.
    void restart(std::string_view name) { restart(name, blendTime); }
    void restart(std::string_view name, float blendSeconds);
    /// Plays it from its start as soon as nothing plays on its layer.
    void queue(std::string_view name);

    /// Rewinds it too, and takes it out of the queue.
    void stop(std::string_view name);
    void stopAll();

    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;

    /// Moves the playing states on, poses the tree, and then calls the clip events that were passed.
    void advance(Node& root, float seconds);
    /// Poses the tree as the playing states stand.
    void pose(Node& root);

private:
    void contribute(AnimationState& state);
    void takeLayer(AnimationState& next, float blendSeconds);
    void release(AnimationState& state);
    void stopFinished();
    void startQueued();
    bool isLayerBusy(int layer) const;

    std::map<std::string, AnimationState, std::less<>> states_;
    std::vector<std::string> queue_;
    Pose pose_;
};
