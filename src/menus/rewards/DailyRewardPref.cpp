#include "menus/rewards/DailyRewardPref.h"

#include "core/prefs/DayStamp.h"
#include "core/prefs/GamePreference.h"

namespace {

const GameIntegerPreference kRungsCollected{DailyRewardPref::todayRewardDayIDKey, 0};

/// Each day has a key of its own, so turning the clock back does not make a day due again.
GameBooleanPreference collectedToday() {
    return {DayStamp::today(), false};
}

}  // namespace

int DailyRewardPref::getDayID() {
    return isTodayRewarded() ? nextRung() - 1 : nextRung();
}

int DailyRewardPref::nextRung() {
    return kRungsCollected.getValue();
}

void DailyRewardPref::setDayID(int ID) {
    kRungsCollected.setValue(ID);
}

bool DailyRewardPref::isTodayRewarded() {
    return collectedToday().getValue();
}

void DailyRewardPref::setTodayRewarded() {
    if (isTodayRewarded()) return;
    addTo(kRungsCollected, 1);
    collectedToday().setValue(true);
}
