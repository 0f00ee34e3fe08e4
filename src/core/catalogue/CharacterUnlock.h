#pragma once

#include <functional>

#include "core/catalogue/ShopArmorList.h"
#include "core/ui/wallet/Wallet.h"
#include "engine/scene/Component.h"

class Text;

/// The ways to get a character, for every screen that sells one. Each starts the rental, and leaves equipping
/// to the screen. A character that is owned already, or does not offer that way, is left alone.
namespace unlock {

using Armor = ShopArmorList::Armor;

/// Those that the player does not own at present, in catalogue order.
std::vector<const Armor*> lockedCharacters();

/// True when this bought it. A balance that is short shakes its counters.
[[nodiscard]] bool buy(const Armor& armor, Currency currency);

/// Plays a rewarded video towards it. When that earns its reward while `owner` exists, `onUnlocked` is called
/// if it was the last one needed, and `onCounted` otherwise.
void watchVideo(const Object& owner, const Armor& armor, std::function<void()> onCounted,
                std::function<void()> onUnlocked);

}  // namespace unlock

/// The buttons for those ways. The two prices share one slot, with the videos in another beside it.
struct UnlockButtons {
    Ref<Node> buyButton;
    Ref<Node> buyDiamondButton;
    Ref<Node> buyAdsButton;
    /// Fills the videos' slot for a character that videos do not unlock.
    Ref<Node> noVideos;
    Ref<Text> price;
    Ref<Text> DiamondPrice;
    Ref<Text> videoAdsCount;

    /// Fills in the character's prices and shows the ways that it offers, or none.
    void show(const ShopArmorList::Armor& armor, bool forSale = true) const;
};
