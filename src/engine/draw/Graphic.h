#pragma once

#include "engine/draw/DrawingTag.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Painter;

/// A component that draws. Disabling it hides it.
class Graphic : public Component {
public:
    /// Tints everything that it draws.
    Color color;
    /// Whether a touch on the node's rectangle lands here, and so reaches nothing beneath. An invisible
    /// graphic takes touches just the same.
    bool takesTouches = false;

    virtual void draw(Painter& painter) const = 0;

protected:
    Graphic() : Component(componentTag(DrawingTag::Graphic)) {}
};

/// The component as a graphic, or null if it is none.
inline Graphic* asGraphic(Component& component) {
    return drawingTagOf(component) == DrawingTag::Graphic ? static_cast<Graphic*>(&component) : nullptr;
}
