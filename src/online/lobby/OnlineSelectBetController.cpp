/*
 * Turns a button press into a stake and a scene change. Each stake button checks the balance, then
 * either shows the shortage popup or stores the stake in OnlineLoadingCommunicate, where the
 * search scene finds it.
 */
#include "online/lobby/OnlineSelectBetController.h"

#include "core/prefs/GamePref.h"
#include "core/scene/GameLanguage.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/lobby/OnlineSceneManager.h"
#include "online/lobby/OnlineSelectModeController.h"

namespace {

using Shortage = OnlineSelectBetNotEnoughCoinController;

constexpr auto kSingleStake = OnlineLoadingCommunicate::kSingleStake;
constexpr auto kLeastAllIn = OnlineLoadingCommunicate::kLeastAllIn;

}  // namespace

void OnlineSelectBetNotEnoughCoinController::show(int index) {
    // An index other than kSingle shows the all-in minimum.
    Description->text =
        GameLanguage::format("OnlineNECDescription", index == kSingle ? kSingleStake : kLeastAllIn);
    popup->show();
}

void OnlineSelectBetController::singleButton() {
    // Having exactly the stake is enough: 1000 coins pass, 999 bring up the popup.
    if (GamePref::getCoin() < kSingleStake) return notEnoughCoinPopup->show(Shortage::kSingle);
    playFor(kSingleStake);
}

void OnlineSelectBetController::allinButton() {
    if (GamePref::getCoin() < kLeastAllIn) return notEnoughCoinPopup->show(Shortage::kAllIn);
    // The whole balance is staked, not the minimum: 7300 coins play for 7300. It is compared with
    // the balance again at pairing.
    playFor(GamePref::getCoin());
}

void OnlineSelectBetController::backButton() {
    node().setActive(false);
    selectMode->show();
}

void OnlineSelectBetController::goLoading() {
    OnlineSceneManager::loadLoading();
}

void OnlineSelectBetController::playFor(std::int64_t stake) {
    OnlineLoadingCommunicate::betCoin = stake;
    goLoading();
}
