#pragma once

#include <cstdint>

#include "engine/base/Transient.h"
#include "engine/draw/DrawingTag.h"
#include "engine/math/Affine.h"
#include "engine/scene/Component.h"

/// Shows a piece of the world, centred on its node, in a part of the window.
class Camera : public Component {
public:
    /// As fractions of the window.
    Rect viewport{{0, 0}, {1, 1}};
    /// Half the height of what it sees, in world units.
    float halfHeight = 225;

    /// The viewport in world units, and the map from what the camera sees onto it.
    Rect area() const;
    Affine view() const;
};

/// Sorts everything below it by `Node::drawOrder` and is then drawn as one piece, so that the limbs of a
/// fighter never mingle with what is around it.
class DrawGroup : public Component {
public:
    DrawGroup() : Component(componentTag(DrawingTag::DrawGroup)) {}

protected:
    explicit DrawGroup(DrawingTag tag) : Component(componentTag(tag)) {}
};

/// Kept as a picture while it stays the same: a widget at rest costs one quad a frame rather than all of its
/// layers, its text and its icons. One that changes frame after frame, as while it is pressed or fades, is
/// painted layer by layer until it rests again, and so is what of it is drawn apart from the rest, after
/// something else.
class Kept : public Component {
public:
    Kept() : Component(componentTag(DrawingTag::Kept)) {}

    /// What the painter knows of its picture.
    struct Picture {
        /// Of what was painted in the last frame.
        std::uint64_t painted = 0;
        /// Of what the picture shows; 0 where it shows nothing.
        std::uint64_t shown = 0;
        bool changedLastFrame = false;
        /// On the page of pictures of that generation.
        std::uint64_t generation = 0;
        Rect place;
        /// Where the widget was in the last frame, and for how many frames it had neither turned nor grown.
        Affine placed;
        int stillFrames = 0;
        /// It was painted upright at its own size, as it turned or grew from frame to frame.
        bool upright = false;
        /// When it was last painted, in seconds of the game's real time.
        double paintedAt = 0;
    };

    Transient<Picture> picture;
};

/// Drawn anew in every frame within a kept widget, for what moves all the time. It must come after the rest
/// of the widget, or that is painted as it is too.
class Live : public Component {
public:
    Live() : Component(componentTag(DrawingTag::Live)) {}
};

/// A sheet of the scene. Higher sorting orders are drawn later and touched first; a node outside any canvas
/// is drawn as if on one of order 0.
class Canvas : public DrawGroup {
public:
    explicit Canvas(int sortingOrder = 0) : DrawGroup(DrawingTag::Canvas), sortingOrder(sortingOrder) {}

    int sortingOrder;
    /// Without one the canvas is seen as the world is. With one that is switched off it is not seen.
    Ref<Camera> camera;
    /// How many of the screen's dots per inch count as a scale of 1.
    float referencePixelsPerUnit = 100;
};

/// Fades everything below it, and can let touches pass through it all.
class OpacityGroup : public Component {
public:
    OpacityGroup() : Component(componentTag(DrawingTag::OpacityGroup)) {}

    float alpha = 1;
    bool takesTouches = true;
};

/// Shows and lets touch only the part of the tree below that lies in the node's upright rectangle.
class Mask : public Component {
public:
    Mask() : Component(componentTag(DrawingTag::Mask)) {}
};
