#pragma once

class ItemShopController;
class Node;

namespace arena {

/// A popup that sells the four items. No scene has one: `ItemShopController` says why.
ItemShopController& itemShop(Node& popups);

}  // namespace arena
