/*
 * Sells characters for coins, diamonds or watched videos. Each way first turns down a character
 * that is owned, and ends in `ArmorPref::buy`, which starts the rental.
 */
#include "core/catalogue/CharacterUnlock.h"

#include "core/services/GlobalFunction.h"
#include "engine/draw/Text.h"

namespace {

using unlock::Armor;

/// Only a character without a coin price is sold for diamonds.
Currency currencyOf(const Armor& armor) {
    return armor.price > 0 ? Currency::Coins : Currency::Diamonds;
}

bool offersVideos(const Armor& armor) {
    return armor.video > 0;
}

}  // namespace

std::vector<const Armor*> unlock::lockedCharacters() {
    std::vector<const Armor*> locked;
    for (const Armor& armor : ShopArmorList::armors()) {
        if (!armor.isHasBought()) locked.push_back(&armor);
    }
    return locked;
}

bool unlock::buy(const Armor& armor, Currency currency) {
    // Refusing the other currency matters, because its price is 0 and would be paid with nothing.
    if (armor.isHasBought() || currency != currencyOf(armor)) return false;
    if (!wallet::tryPay(currency, currency == Currency::Coins ? armor.price : armor.DiamondPrice))
        return false;
    // Reached only once the payment has gone through.
    armor.pref().buy();
    return true;
}

void unlock::watchVideo(const Object& owner, const Armor& armor, std::function<void()> onCounted,
                        std::function<void()> onUnlocked) {
    if (armor.isHasBought() || !offersVideos(armor)) return;
    // The character and both callbacks are captured by value, so the reward does not depend on the
    // caller's references.
    GlobalFunction::itemVideoRewardAds(owner, [armor, onCounted, onUnlocked] {
        armor.pref().addAds(1);
        // The new video is counted first: for a character that needs 20, the one that raises the
        // count from 19 to 20 unlocks it.
        if (armor.pref().getAds() < armor.video) return onCounted();
        armor.pref().buy();
        onUnlocked();
    });
}

void UnlockButtons::show(const Armor& armor, bool forSale) const {
    price->text = std::to_string(armor.price);
    DiamondPrice->text = std::to_string(armor.DiamondPrice);
    videoAdsCount->text = fmt::format("(<color=#FFDD18>{}</color>/{})", armor.pref().getAds(), armor.video);

    buyButton->setActive(forSale && currencyOf(armor) == Currency::Coins);
    buyDiamondButton->setActive(forSale && currencyOf(armor) == Currency::Diamonds);
    buyAdsButton->setActive(forSale && offersVideos(armor));
    noVideos->setActive(forSale && !offersVideos(armor));
}
