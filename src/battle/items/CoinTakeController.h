#pragma once

#include "engine/scene/Component.h"

/// The coin that a computer archer leaves behind.
class CoinTakeController : public Component {
public:
    int cost = 10;
};
