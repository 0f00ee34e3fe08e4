/*
 * Picks a locked character, opens a popup for it and sells it for coins, diamonds or videos. The
 * static calls choose the character and go through offer(), which sets Armor before the first
 * frame reads it. The three ways of paying meet in BuyComplete(), which equips the character,
 * refreshes the shop and hides the popup.
 */
#include "menus/offers/BuyArmorNotificationController.h"

#include "core/prefs/GamePref.h"
#include "core/scene/GameLanguage.h"
#include "core/scene/Popup.h"
#include "core/util/UniGOFunc.h"
#include "engine/base/Letters.h"
#include "menus/shop/ShopArmorItemController.h"
#include "menus/shop/ShopCoinController.h"

namespace {

bool isAffordable(const ShopArmorList::Armor& armor) {
    // A price of 0 or less is rejected, however many coins there are.
    return armor.price > 0 && armor.price <= GamePref::getCoin();
}

/// The later one of equals; null when the coins would buy none.
const ShopArmorList::Armor* dearestAffordable() {
    const ShopArmorList::Armor* dearest = nullptr;
    for (const auto* candidate : unlock::lockedCharacters()) {
        if (isAffordable(*candidate) && (!dearest || candidate->price >= dearest->price)) dearest = candidate;
    }
    return dearest;
}

}  // namespace

void BuyArmorNotificationController::ShowEnoughCoinNotification() {
    addTo(BuyArmorNotificationPref::count(), 1);
    // From a count of 0, four calls only count and the fifth makes an offer. If nothing is
    // affordable then, offer() returns before it resets the count, so the next call tries again at
    // 6.
    if (BuyArmorNotificationPref::GetArmorNotificationCount() >= ShowNotificationCount)
        offer(dearestAffordable());
}

bool BuyArmorNotificationController::IsEnoughCoinNotificationAvailable() {
    return dearestAffordable() != nullptr;
}

void BuyArmorNotificationController::ShowNotification() {
    offer(randomLockedCharacter());
}

void BuyArmorNotificationController::BuyCoin() {
    // The flag is tested first, so a press after the purchase never reaches unlock::buy.
    if (!BuyCompleted && unlock::buy(*Armor, Currency::Coins)) BuyComplete();
}

void BuyArmorNotificationController::BuyDiamond() {
    if (!BuyCompleted && unlock::buy(*Armor, Currency::Diamonds)) BuyComplete();
}

void BuyArmorNotificationController::BuyVideoAds() {
    if (BuyCompleted) return;
    unlock::watchVideo(
        *this, *Armor, [this] { showPrices(); }, [this] { BuyComplete(); });
}

void BuyArmorNotificationController::offer(const ShopArmorList::Armor* armor) {
    if (!armor) return;
    UniGOFunc::InstantiatePopupAdsSize<BuyArmorNotificationController>(kTemplate).Armor = armor;
    BuyArmorNotificationPref::SetArmorNotificationCount(0);
}

void BuyArmorNotificationController::firstFrame() {
    CharacterOffer::firstFrame();
    // Chosen by the coins held at the first frame; showPrices() may run again later but leaves the
    // title alone.
    const char* title =
        isAffordable(*Armor) ? "CharacterNotificationTitleEnough" : "CharacterNotificationTitle";
    TitleDescription->text = upperCase(GameLanguage::format(title, Armor->name));
    showPrices();
}

void BuyArmorNotificationController::showPrices() const {
    UnlockButtons{CoinButton, DiamondButton, VideoAdsButton, noVideos, CoinText, DiamondText, VideoAdsText}
        .show(*Armor);
}

void BuyArmorNotificationController::BuyComplete() {
    BuyCompleted = true;
    ShopArmorList::setCurrentArmor(Armor->index);
    ShopArmorItemController::UpdateUIAll();
    ShopCoinController::ItemBuySound();
    popup->hide();
}
