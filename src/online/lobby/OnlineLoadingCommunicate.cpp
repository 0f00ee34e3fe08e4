/*
 * Carries one search from the offer to the pairing, then handles the stake. The node survives
 * scene changes, so the search goes on while scenes switch; onPaired takes the coins, loads the
 * match and destroys the node. The stake, the mode and the paid flag are static, which lets
 * rewardCoin and refundCoin work after the node is gone.
 */
#include "online/lobby/OnlineLoadingCommunicate.h"

#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/WeaponPref.h"
#include "core/prefs/Numbers.h"
#include "core/ui/wallet/Wallet.h"
#include "core/util/UniversalFunc.h"
#include "engine/scene/World.h"
#include "online/lobby/OnlineSceneManager.h"
#include "online/social/FOnUserPref.h"

namespace {

constexpr float kPlayersShare = 0.95f;
constexpr float kLingerAfterCancel = 10;

}  // namespace

void OnlineLoadingCommunicate::firstFrame() {
    // A search left from an earlier visit is given up first, so that two searches cannot both take
    // a stake.
    if (i) {
        i->cancelFind();
        i->node().destroy();
    }
    i = this;
    node().setParent(nullptr);
    world().keepAcrossScenes(node());

    // Arms the payout for the coming match; payOut sets the flag again.
    rewarded = false;
    playerInfo = {.matchType = mode,
                  .coins = betCoin,
                  .winrate = FOnUserPref::getWinRate(),
                  .winstreak = FOnUserPref::getMultiWin(),
                  .weaponid = WeaponPref::GetNextUseWeapon(),
                  .hatid = ShopArmorList::GetNextUseArmor()};
    FOnFindCompetitor::findCompetitor(playerInfo, std::bind_front(&OnlineLoadingCommunicate::onPaired, this),
                                      _cancelFind, release_);
}

void OnlineLoadingCommunicate::cancelFind() {
    // Empty once a competitor was found: the stake is taken by then, and there is no search to
    // give up.
    if (!_cancelFind) return;
    runOnce(_cancelFind);
    runOnce(release_);
    node().destroy(kLingerAfterCancel);
}

void OnlineLoadingCommunicate::onPaired(const FOnFindCompetitor::PairedInformation& competitor) {
    runOnce(release_);
    _cancelFind = nullptr;
    pairedInformation = competitor;
    // Coins may have been spent since the stake was chosen. With a stake of 5000 and 4200 left,
    // the match is played for 4200, and payouts follow that lowered stake.
    betCoin = std::min<std::int64_t>(betCoin, wallet::balance(Currency::Coins));
    wallet::earn(Currency::Coins, -betCoin);
    if (mode == MatchType::Countdown) {
        OnlineSceneManager::loadCountdown();
    } else {
        OnlineSceneManager::loadSurvival();
    }
    node().destroy();
}

void OnlineLoadingCommunicate::rewardCoin() {
    // A win pays both stakes less the share: 1000 staked gives 2000, of which 1900 is paid.
    payOut(saturatingAdd<std::int64_t>(betCoin, betCoin));
}

void OnlineLoadingCommunicate::refundCoin() {
    // The share comes off a draw too: 1000 staked returns 950.
    payOut(betCoin);
}

void OnlineLoadingCommunicate::payOut(std::int64_t amount) {
    // The flag is set before paying, so a second call, whether for a win or a draw, pays nothing.
    if (!std::exchange<bool>(rewarded, true)) wallet::earn(Currency::Coins, taxedCoin(amount));
}

std::int64_t OnlineLoadingCommunicate::taxedCoin(std::int64_t amount) {
    return UniversalFunc::FloorToLong(static_cast<float>(amount) * kPlayersShare);
}
