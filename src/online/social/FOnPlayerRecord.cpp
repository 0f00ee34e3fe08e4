/*
 * Gathers the current statistics from the preferences, and keeps a second copy of them as JSON
 * under one key, so that a caller can show the old record before the new.
 */
#include "online/social/FOnPlayerRecord.h"

#include "online/protocol/OnlineJson.h"
#include "online/social/FOnUserPref.h"

namespace {

const GameStringPreference kStored{FOnPlayerRecord::playerRecordsKey};

}  // namespace

std::optional<FOnPlayerRecord::Records> FOnPlayerRecord::requestPlayerRecord(
    const std::function<void(const Records&)>& updateRecord) {
    using Score = FOnUserPref::ModeScore;
    // The streak has its own key over both modes, as two streaks cannot be added up. The callback
    // runs before the stored copy is read, so a callback that saved at once would get its own
    // record back as the old one.
    updateRecord({.win = FOnUserPref::total(&Score::getWin),
                  .draw = FOnUserPref::total(&Score::getDraw),
                  .lose = FOnUserPref::total(&Score::getLose),
                  .mwin = FOnUserPref::getMultiWin(),
                  .kills = FOnUserPref::total(&Score::getKills),
                  .headshot = FOnUserPref::total(&Score::getHeadshots),
                  .best_countdown_score = FOnUserPref::CountdownScore.getBestScore(),
                  .best_survival_time = FOnUserPref::SurvivalScore.getBestTime()});
    return getPlayerRecord();
}

std::optional<FOnPlayerRecord::Records> FOnPlayerRecord::getPlayerRecord() {
    return onlineJson::readRecords(kStored.getValue());
}

void FOnPlayerRecord::saveRecord(const Records& records) {
    kStored.setValue(onlineJson::write(records));
}
