#pragma once

#include "core/util/UniGOFunc.h"

/// The popup that says that the connection was lost during a search or a match.
class OnlineGameplayReconnectController : public Component {
public:
    static constexpr char kTemplate[] = "Reconnect Popup";

    static OnlineGameplayReconnectController& ShowPopup() {
        return UniGOFunc::InstantiatePopup<OnlineGameplayReconnectController>(kTemplate);
    }
};
