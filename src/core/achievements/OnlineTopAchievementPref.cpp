/*
 * Requests the online top rewards and, in the callback, stores each rank's coins under "OTA" and
 * the rank counted from 0, saving once after the last.
 */
#include "core/achievements/OnlineTopAchievementPref.h"

#include "core/services/GlobalFunction.h"
#include "engine/storage/PreferenceStore.h"

void OnlineTopAchievementPref::UpdateOnlineTopAchievement() {
    GlobalFunction::requestOnlineTopAchievement([](const std::vector<Achieve>& rewards) {
        for (std::size_t rank = 0; rank < rewards.size(); ++rank) {
            prefs().setInt("OTA" + std::to_string(rank), rewards[rank].coin);
        }
        prefs().save();
    });
}
