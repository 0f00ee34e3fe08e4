/*
 * Counts finished matches in the preference store and opens the popup when enough have passed; the
 * buttons then settle whether it may come again. `rate` and `never` store the same key, which
 * stops the counting, while `later` only hides the popup.
 */
#include "menus/rewards/RateMeController.h"

#include "core/scene/GameLanguage.h"
#include "core/scene/Popup.h"
#include "core/services/GlobalFunction.h"
#include "core/services/ServiceSettings.h"
#include "core/ui/wallet/CoinController.h"
#include "core/util/UniGOFunc.h"
#include "engine/draw/Text.h"
#include "engine/storage/PreferenceStore.h"

bool RateMeController::showRateMe() {
    if (isRated() || serviceSettings().ratePage.empty()) return false;

    const int count = getRateMeCount();
    if (count < rateMeClamp) {
        addRateMeCount(1);
        return false;
    }
    // From a stored 0, four calls raise the count to 4 and the fifth lands here. Taking the count
    // off itself restarts it at 0, so `later` has nothing to store.
    addRateMeCount(-count);
    UniGOFunc::InstantiatePopup(kTemplate);
    return true;
}

bool RateMeController::isRated() {
    return prefs().has(rateMeKey);
}

void RateMeController::setRated() {
    prefs().setString(rateMeKey, "rated");
    prefs().save();
}

int RateMeController::getRateMeCount() {
    return prefs().getInt(rateMeCountKey);
}

void RateMeController::addRateMeCount(int add) {
    prefs().setInt(rateMeCountKey, getRateMeCount() + add);
    prefs().save();
}

void RateMeController::rate() {
    GlobalFunction::rateButton();
    setRated();
    get<Popup>().hide();
    CoinController::UpdateUIAll();
}

void RateMeController::later() {
    get<Popup>().hide();
}

void RateMeController::never() {
    setRated();
    get<Popup>().hide();
}

void RateMeController::firstFrame() {
    Description->text = GameLanguage::getText("RateMeDescription");
}
