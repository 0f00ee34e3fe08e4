#pragma once

#include "engine/animation/AnimationClip.h"

/// The interface's shared motions. Each gives the node an animator, in real time, and returns the node; to
/// combine two, or to move a button, put one on a parent node.
namespace kit {

/// Draws the eye to the one thing to do next.
Node& pulse(Node& node);
/// For a gift that is ready: a short shake every three seconds.
Node& wiggle(Node& node);
/// Floats up and down.
Node& bob(Node& node, float height = 3, float period = 2.4f);
/// Turns clockwise for ever: rays, or the sign of waiting.
Node& spin(Node& node, float secondsPerTurn = 14);
/// Springs in whenever it becomes active. The cards of a list follow each other by their place in it.
Node& popIn(Node& node, int place = 0);

/// For a clip's `value` track: at 0, the buttons below the node are inert.
void setTouchable(Node& node, float touchable);

/// What a tappable thing does under the finger.
AnimationClip lurch();

}  // namespace kit
