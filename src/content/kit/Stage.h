#pragma once

#include "engine/scene/Node.h"

class WarmUp;

namespace kit {

/// Where the sun and the castle stand.
enum class Scenery { Menu, Battle };

/// The sheets of a scene, back to front. Each is a canvas that fills the screen.
struct Stage {
    /// "World": between the backdrop and the clouds that hide the foot of a tower.
    Node& world;
    /// "Interface": pin its pieces to the edges.
    Node& interface;
    /// "Popups": the top canvas, on which popups open.
    Node& popups;
    /// What the scene may show besides what it starts with, made before it first shows.
    WarmUp& warmUp;
};

/// What every scene starts with: the floating isles at sunrise, and its sheets.
Stage stage(Node& root, Scenery scenery);

}  // namespace kit
