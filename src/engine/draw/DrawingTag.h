#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

/// What a component is to the painter, carried as its `Component::tag`: a graphic draws, and the others
/// change how what lies below them is drawn. The painter asks it of every live component in every frame,
/// where asking for the component's type would take a large part of the frame.
enum class DrawingTag : std::uint8_t { None, Graphic, DrawGroup, Canvas, Kept, Live, OpacityGroup, Mask };

inline DrawingTag drawingTagOf(const Component& component) {
    return static_cast<DrawingTag>(component.tag());
}

inline std::uint8_t componentTag(DrawingTag tag) {
    return static_cast<std::uint8_t>(tag);
}
