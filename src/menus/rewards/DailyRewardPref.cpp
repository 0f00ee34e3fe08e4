#include "menus/rewards/DailyRewardPref.h"

#include "core/prefs/DayStamp.h"
#include "core/prefs/GamePreference.h"
#include "engine/storage/PreferenceStore.h"

namespace {

const GameIntegerPreference kRungsCollected{DailyRewardPref::todayRewardDayIDKey, 0};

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
    // Each day has a key of its own, so turning the clock back does not make a day due again.
    return prefs().has(DayStamp::today());
}

void DailyRewardPref::setTodayRewarded() {
    if (isTodayRewarded()) return;
    addTo(kRungsCollected, 1);
    GameIntegerPreference{DayStamp::today()}.setValue(1);
}
