#pragma once

#include "engine/base/PerRun.h"
#include "engine/ui/Canvas.h"

/// Keeps the camera of the online button's stage off for as long as any popup hides the stage.
class OnlineButtonCameraController : public Component {
public:
    /// Every `Show(false)` is to be matched by a `Show(true)`.
    static void Show(bool show) {
        count += show ? 1 : -1;
        switchCamera();
    }

private:
    void whenCreated() override {
        camera = node().findBelow<Camera>();
        switchCamera();
    }

    static void switchCamera() {
        if (camera) camera->node().setActive(count == 0);
    }

    static inline PerRun<int> count = 0;
    static inline Ref<Camera> camera;
};

/// For a popup that covers the online button.
class ShowHideOnlineButtonCamera : public Component {
    void whenEnabled() override { OnlineButtonCameraController::Show(false); }
    void whenDisabled() override { OnlineButtonCameraController::Show(true); }
};
