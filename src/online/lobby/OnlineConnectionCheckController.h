#pragma once

#include "engine/scene/Component.h"

/// Checks once a second, also while time is stopped, that the server is still heard.
class OnlineConnectionCheckController : public Component {
public:
    Event<> OnDisconnected;

    /// Ends when the server has fallen silent. For a scene that has more to do about that than this does.
    static Routine untilDisconnected();

    /// Tells the scene, puts up the reconnect popup, and ends the watch.
    void Disconnected();

private:
    void firstFrame() override { start(watch()); }
    Routine watch();
};
