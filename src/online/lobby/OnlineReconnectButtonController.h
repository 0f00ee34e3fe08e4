#pragma once

#include "engine/scene/Component.h"

class OnlineReconnectButtonController : public Component {
public:
    /// Logs out, and loads the lobby on a new connection.
    void Reconnect();
};
