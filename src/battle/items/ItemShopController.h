#pragma once

#include "engine/scene/Component.h"

/// Sells items for coins during a battle. They go to the counters of `GamePref`, which the item panel can
/// show but does not spend: that is why no scene has this shop.
class ItemShopController : public Component {
public:
    int shieldCost = 50;
    int healthCost = 50;
    int freezeCost = 50;
    int superArrowCost = 50;

    void buyShield();
    void buyHealth();
    void buyFreeze();
    void buySA();
};
