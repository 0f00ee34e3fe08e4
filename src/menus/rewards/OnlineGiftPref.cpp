/*
 * Combines the day's stored count with a start time held in memory: the count picks a row of
 * `OnlineGiftList::packagesTime`, and the real time since the start is taken off that wait.
 */
#include "menus/rewards/OnlineGiftPref.h"

#include <algorithm>

#include "engine/base/GameTime.h"
#include "engine/math/Scalar.h"
#include "menus/rewards/DailyCount.h"
#include "menus/rewards/OnlineGiftList.h"

namespace {

const DailyCount kCollected{{OnlineGiftPref::todayKey}, {OnlineGiftPref::onlineGiftKey}};

}  // namespace

int OnlineGiftPref::getGiftID() {
    return std::max(kCollected.today(), 0);
}

void OnlineGiftPref::addGiftID() {
    kCollected.count.setValue(getGiftID() + 1);
}

float OnlineGiftPref::getOnlineGiftTime() {
    return static_cast<float>(gameTime().realNow() - rootTimePoint);
}

void OnlineGiftPref::resetOnlineGiftTime() {
    rootTimePoint = gameTime().realNow();
}

bool OnlineGiftPref::isGiftLeft() {
    return getGiftID() < OnlineGiftList::kCount;
}

float OnlineGiftPref::timeLeft() {
    // The check comes first because a count of 6 would index past the six waits.
    if (!isGiftLeft()) return kInfinity;
    return std::max(OnlineGiftList::packagesTime[getGiftID()] - getOnlineGiftTime(), 0.f);
}
