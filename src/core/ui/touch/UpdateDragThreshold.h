#pragma once

#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputRouter.h"

/// On a canvas: makes a press become a drag after the same real distance on every screen.
class UpdateDragThreshold : public Component {
private:
    void firstFrame() override { apply(); }
    void whenResized() override { apply(); }

    void apply() const {
        const auto* canvas = find<Canvas>();
        if (!canvas) return;
        const float density = screen().dpi / canvas->referencePixelsPerUnit;
        inputRouter().dragThreshold = static_cast<int>(std::lrint(density * referencePixelDrag_));
    }

    /// The threshold, in pixels, on a screen of the canvas's reference density.
    float referencePixelDrag_ = 8;
};
