#pragma once

class Node;

namespace kit {

/// In the bottom right corner: the frame rate, a line for a `DebugView`, a button that erases the profile,
/// and one that brings out a probe to drag against the scenery's colliders.
void addDeveloperTools(Node& sheet);

}  // namespace kit
