/*
 * Shows the stored record at once and the current one at the end of the frame. Both go through
 * setRecord, which also saves what it shows.
 */
#include "online/social/OnlinePlayerRecordController.h"

#include "core/ui/timers/CountdownController.h"
#include "online/social/FOnUserPref.h"

void OnlinePlayerRecordController::firstFrame() {
    // The callback only starts a routine. Were it to call setRecord itself, the current record
    // would be saved before the stored one is read, and the old figures would never appear.
    const auto stored =
        FOnPlayerRecord::requestPlayerRecord([this](const auto& current) { start(_setRecord(current)); });
    if (stored) setRecord(*stored);
}

// Takes the record by value, since the routine outlives the reference that the callback was given.
Routine OnlinePlayerRecordController::_setRecord(FOnPlayerRecord::Records records) {
    co_await endOfFrame();
    setRecord(records);
}

void OnlinePlayerRecordController::setRecord(const FOnPlayerRecord::Records& records) {
    FOnPlayerRecord::saveRecord(records);
    win->text = std::to_string(records.win);
    draw->text = std::to_string(records.draw);
    lose->text = std::to_string(records.lose);
    mwin->text = std::to_string(records.mwin);
    win_ratio->text = fmt::format("{}%", FOnUserPref::winRate(records.win, records.lose));
    kills->text = std::to_string(records.kills);
    headshot->text = std::to_string(records.headshot);
    survival_score->text = CountdownController::secondsToString(records.best_survival_time);
    countdown_score->text = std::to_string(records.best_countdown_score);
}
