#pragma once

#include "engine/scene/Component.h"

/// The coin that a fallen archer leaves. It is in the wallet from its first frame on; the flight to the
/// counter is only for show.
class CoinTakeController : public Component {
public:
    /// Shown by its child "number".
    int cost = 10;

private:
    void firstFrame() override;
};
