/*
 * Holds the rules for paying and resetting an achievement. Its state lives in preferences, so
 * these methods change no field and can be const.
 */
#include "core/achievements/ArchievementInterface.h"

#include "core/catalogue/ShopChestList.h"
#include "core/prefs/DayStamp.h"
#include "core/prefs/GamePref.h"
#include "core/ui/wallet/CoinController.h"

int ArchievementInterface::getBonusCoin() const {
    if (bonusCoinPrefKey.empty()) return bonusCoins;
    return GameIntegerPreference{bonusCoinPrefKey, bonusCoins}.getValue();
}

bool ArchievementInterface::isPickedRewardToday() const {
    return pickedRewardTime().getValue() == DayStamp::today();
}

void ArchievementInterface::setPicked() const {
    // A daily one pays nothing the second time in a day; a repeatable one gets past this on each
    // claim.
    if (isDoneForToday()) return;
    pickedRewardTime().setValue(DayStamp::today());
    GamePref::addCoin(getBonusCoin());
    if (givesChest()) {
        const ShopChestList::Chest& chest = ShopChestList::chests().at(chestID);
        chest.addNumber(1);
        chest.Open();
    }
    CoinController::UpdateUIAll();
    addTo(rewardedCount(), 1);
    // Surplus is dropped: with a default of 0, a count of 12 for a target of 10 restarts at 0, not
    // 2. A daily one keeps its count until the next reset.
    if (!rewardOnceADay) pref().setValue(defaultValue);
}

void ArchievementInterface::UpdateTodayAchievement() const {
    const std::string today = DayStamp::today();
    if (!rewardOnceADay || resetRewardToday().getValue() == today) return;
    resetRewardToday().setValue(today);
    pref().setValue(defaultValue);
    resetArchievement();
}
