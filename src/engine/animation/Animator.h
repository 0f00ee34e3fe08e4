#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"

/// Plays keyframe clips on its node and those below; `ClipPlayer` has the operations. Disabled, it leaves the
/// nodes alone and its states stand still.
class Animator : public Component, public ClipPlayer {
public:
    Animator() = default;
    /// Plays that one clip whenever it is enabled: `node.add<Animator>(sway)`.
    explicit Animator(SharedClip clip, TimeBase timeBase = TimeBase::Scaled);

    TimeBase timeBase = TimeBase::Scaled;
    /// The state that starts when the animator is enabled while nothing plays.
    std::string defaultClip;

    /// Shows the pose now instead of later in the frame.
    void sample() { pose(node()); }

private:
    void whenEnabled() override;
    void firstFrame() override;
    void animate() override;
    void arrange() override;

    void playDefault();

    bool hadDefault_ = false;
    bool awaitsFirstPose_ = false;
};
