/*
 * Logs the player in and then swaps this view for the mode choice and the lobby's side panels. The
 * first frame either skips ahead, when a login already stands, or sends the player's details and
 * starts a time limit. The answer and the limit lead to loginSuccess and lostConnection, and both
 * run release, as does the destruction of the view.
 */
#include "online/lobby/OnlineLoginUIController.h"

#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/WeaponPref.h"
#include "core/util/UniGOFunc.h"
#include "online/lobby/OnlineSelectModeController.h"
#include "online/protocol/OnlineCommunicateLoginController.h"
#include "online/social/FOnUserPref.h"
#include "online/social/FOnUsername.h"

namespace {

constexpr float kTimeLimit = 20;

// Gathers the details from the stored preferences at the moment of the login. The name is already
// settled, since the view before this one opens the login only with a valid or newly entered name.
FOnLogin::PlayerInformation describePlayer() {
    return {.countryCode = FOnUsername::countryID(),
            .name = FOnUsername::getUsername(),
            .weaponID = WeaponPref::GetNextUseWeapon(),
            .hatID = GameIntegerPreference{ShopArmorList::currentArmorKey}.getValue(),
            .winRate = FOnUserPref::getWinRate(),
            .winStreak = FOnUserPref::getMultiWin()};
}

}  // namespace

void OnlineLoginUIController::firstFrame() {
    // Coming back to the lobby while logged in sends no second login and leaves successInfo as it
    // was.
    if (OnlineCommunicateLoginController::i().inLogin) return loginSuccess();

    start(UniGOFunc::delayCoroutineRealtime([this] { lostConnection(); }, kTimeLimit));
    loginInformation = describePlayer();
    const auto onAnswer = [this](FOnLogin::LoginSuccess answer) {
        debugLog("Login Success");
        runOnce(release);
        // Stored before the mode view is shown, because that view fills in its player counts only
        // when successInfo is set.
        successInfo = answer;
        loginSuccess();
    };
    FOnLogin::Login(this, loginInformation, onAnswer, release);
}

void OnlineLoginUIController::loginSuccess() {
    node().setActive(false);
    selectModeView->show();
    for (const auto& view : {topPlayer, playerRecord, achievementButton}) view->setActive(true);
}

void OnlineLoginUIController::lostConnection() {
    node().setActive(false);
    LostConnectionView->setActive(true);
    runOnce(release);
}
