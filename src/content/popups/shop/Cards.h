#pragma once

class Node;

/// What stands on each of the shop's panels. Each adds its cards to a list.
namespace shop {

void addWeaponCards(Node& list);
void addCharacterCards(Node& list);
void addChestCards(Node& list);
/// Nothing is sold for money: these two show the ways to earn.
void addCoinCards(Node& list);
void addDiamondCards(Node& list);

}  // namespace shop
