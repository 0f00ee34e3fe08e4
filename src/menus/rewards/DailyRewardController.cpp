/*
 * Shows the reward ladder, pays today's rung on a press and then offers one further rung for a
 * video. Progress is stored through DailyRewardPref, and the cells are redrawn from it rather than
 * keeping a state of their own.
 */
#include "menus/rewards/DailyRewardController.h"

#include "core/services/GlobalFunction.h"
#include "core/util/UniGOFunc.h"
#include "menus/rewards/DailyRewardPref.h"

namespace {

bool isRungLeft() {
    return DailyRewardPref::nextRung() < std::ssize(DailyRewardController::kLadder);
}

}  // namespace

bool DailyRewardController::isAvailable() {
    return isRungLeft() && !DailyRewardPref::isTodayRewarded();
}

DailyRewardController& DailyRewardController::ShowDailyReward() {
    return UniGOFunc::InstantiatePopup<DailyRewardController>(kTemplate);
}

void DailyRewardController::checkDailyReward() {
    if (isAvailable()) ShowDailyReward();
}

void DailyRewardController::firstFrame() {
    collectButton->setActive(true);
    freeCollectButton->setActive(false);
    markRung(DailyRewardPref::getDayID());
}

void DailyRewardController::CollectButton() {
    const int today = DailyRewardPref::getDayID();
    if (!DailyRewardPref::isTodayRewarded()) {
        grantRung(today);
        DailyRewardPref::setTodayRewarded();
    }
    // With two rungs collected before today, today is 2: rung 2 is granted, the stored count
    // becomes 3 and cell 3 gets the tick.
    markRung(today + 1);
    collectButton->setActive(false);
    freeCollectButton->setActive(isRungLeft());
}

void DailyRewardController::FreeCollectButton() {
    GlobalFunction::itemVideoRewardAds(*this, [this] { collectByVideo(); });
}

void DailyRewardController::collectByVideo() {
    if (!std::exchange(isFreeBought, true)) {
        // Not counted from today's rung: midnight may have passed since that was collected.
        const int rung = DailyRewardPref::nextRung();
        grantRung(rung);
        // Only the count moves on here. The day is not marked, so if midnight has passed, the new
        // day's own rung is still due.
        DailyRewardPref::setDayID(rung + 1);
    }
    popup->hide();
}

void DailyRewardController::grantRung(int rung) {
    applyReward(rung);
    // The reward is paid by now; the bounds only guard the event of a rung that has no cell.
    if (rung >= 0 && rung < std::ssize(items)) items[rung]->onGranted();
}

void DailyRewardController::markRung(int next) {
    for (int rung = 0; rung < std::ssize(items); ++rung) {
        items[rung]->setTick(rung == next);
        items[rung]->collected->setActive(rung < next);
    }
}
