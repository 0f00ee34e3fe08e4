#pragma once

#include "content/fighters/FigurePose.h"
#include "content/fighters/Weapons.h"

namespace figure {

/// The aims at the two ends of the aiming clip.
constexpr float kLowestAim = -50.1f;
constexpr float kHighestAim = 49.9f;
constexpr float kBreathSeconds = 1.8f;

/// How one kind of weapon is carried, made ready and let go.
struct Moves {
    FigurePose ready;
    /// From no power at 0 to all of it at 1 second.
    PoseKeys pull;
    /// From the end of the pull back to the arms of `ready`.
    PoseKeys shot;
    /// Seconds into the shot at which the missile leaves.
    float releaseTime;
};

Moves movesOf(Handling handling);

/// `pose` with the arms, the chest and the eyes turned to an aim.
FigurePose aimed(FigurePose pose, float degrees);
/// `pose` at a fraction of one breath, which starts and ends at `pose` itself.
FigurePose breathing(FigurePose pose, float phase);

// The clips that are the same for every weapon.

AnimationClip aimClip();
/// It turns segments, which no pose does, so that it adds to whatever else is playing.
AnimationClip flinchClip();
/// `direction` is 1 for forward and -1 for backward.
AnimationClip walkClip(float direction);
AnimationClip standClip();

}  // namespace figure
