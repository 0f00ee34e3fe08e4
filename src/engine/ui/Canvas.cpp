/*
 * Maps world points into the camera's viewport, scaled so that twice `halfHeight` fills its
 * height: 900 over 450 gives 2.
 */
#include "engine/ui/Canvas.h"

#include "engine/draw/Screen.h"

Rect Camera::area() const {
    return {screen().view().pointAt(viewport.min), screen().view().pointAt(viewport.max)};
}

Affine Camera::view() const {
    const float zoom = area().height() / (2 * halfHeight);
    return Affine::placing(area().center(), 0, {zoom, zoom}) * Affine::placing(-node().worldPosition());
}
