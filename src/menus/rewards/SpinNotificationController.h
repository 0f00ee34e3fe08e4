#pragma once

#include "core/scene/Popup.h"

/// The popup that tells of a free spin, once for each wait.
class SpinNotificationController : public Component {
public:
    static constexpr char kTemplate[] = "Spin Notification";

    Ref<Popup> popup;

    /// A free spin is ready, whether or not the player has been told.
    static bool isAvailable();
    static void show();

    void ButtonClicked();
    void close();

private:
    static inline Ref<SpinNotificationController> spinNotification;

    bool clicked_ = false;
};
