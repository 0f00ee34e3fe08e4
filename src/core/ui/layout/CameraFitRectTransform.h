#pragma once

#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"

/// Has a camera show exactly what lies in a rectangle, in the part of the window that the rectangle covers.
/// It fits at its first frame and whenever its own node has moved or the window was resized.
class CameraFitRectTransform : public Component {
public:
    Ref<Node> RectTransform;
    Ref<::Camera> Camera;

private:
    static constexpr float kLeastMove = 1;

    void firstFrame() override { fit(); }
    void update() override {
        const bool moved = distance(node().worldPosition(), LastPosition_) > kLeastMove;
        if (!moved && screen().pixelSize == lastWindowSize_) return;
        fit();
        lastWindowSize_ = screen().pixelSize;
        LastPosition_ = node().worldPosition();
    }

    void fit() const {
        const Rect view = screen().view();
        const auto inWindow = [&](Vec2 point) {
            return Vec2{(point.x - view.min.x) / view.width(), (point.y - view.min.y) / view.height()};
        };
        const Rect area = RectTransform->worldRect();
        Camera->viewport = {inWindow(area.min), inWindow(area.max)};
        Camera->halfHeight = area.height() / 2;
        Camera->node().setWorldPosition(area.center());
    }

    Vec2 LastPosition_;
    Vec2 lastWindowSize_;
};
