#pragma once

class Node;
class StickmanUpdater;

namespace arena {

// Perches. Each is the child "Perch" of a holder, and so goes wherever that goes. Arrows pass through them.

/// It reaches down into the clouds from any height at which a player stands.
void tower(StickmanUpdater& holder);
/// It appears in a puff with its fighter. After that one's death it plunges, and takes the holder with it.
void isle(StickmanUpdater& holder);

/// The palisade in the middle, inactive. It turns while its animator's "Rotate" is set.
Node& barrier(Node& world);

/// Beyond the sides and the bottom of the screen. The top is open, since what goes up comes down.
void killZones(Node& world);

}  // namespace arena
