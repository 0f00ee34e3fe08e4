#pragma once

#include "core/scene/Popup.h"
#include "engine/draw/Text.h"

/// The alert that the start menu shows while the server is closed for maintenance.
class ServerDisconnectedAlertController : public Component {
public:
    static constexpr char kTemplate[] = "Server Disconnected Alert";

    static ServerDisconnectedAlertController& ShowPopup();

    /// How long to wait, in the unit that the description names.
    float time = 0;
    Ref<Text> Description;
    Ref<Popup> popup;

    void ButtonClicked() { popup->hide(); }

private:
    void firstFrame() override;
    void whenDisabled() override { node().destroy(); }
};
