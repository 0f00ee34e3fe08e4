#pragma once

#include "core/util/UniGOFunc.h"
#include "engine/input/Input.h"

/// Watches the primary pointer over its node's rectangle. It takes no touch away from what lies there, and
/// nothing that covers it hides one from it.
class RectTransformTouch : public Component {
public:
    Event<> onTouchDown;
    /// A release inside, wherever its press began.
    Event<> onClicked;

private:
    void update() override {
        if (input().pointerWentDown()) {
            inTouchDown_ = true;
            if (isPointerInside()) onTouchDown();
        }
        if (input().pointerWentUp() && std::exchange(inTouchDown_, false) && isPointerInside()) onClicked();
    }

    bool isPointerInside() const { return UniGOFunc::isRectOverlapPoint(node(), input().pointerPosition()); }

    bool inTouchDown_ = false;
};
