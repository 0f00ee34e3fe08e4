#pragma once

#include "content/kit/Widget.h"
#include "core/ui/wallet/CoinController.h"
#include "core/ui/wallet/DiamondController.h"

namespace kit {

enum class CounterUse {
    OpensShop,  ///< In a menu: the whole counter is a button.
    Shows,      ///< On a popup that takes or pays money, over the dimmed counter of the scene.
    Battle,     ///< The same, but nothing flies to it: the battle's coins do that themselves.
};

/// The two counters, each in its place at the top left of the parent.
Widget<CoinController> coinCounter(Node& parent, CounterUse use);
Widget<DiamondController> diamondCounter(Node& parent, CounterUse use);

/// Both.
void walletCounters(Node& parent, CounterUse use);

}  // namespace kit
