/*
 * Fills the five reward lines once, on the first frame.
 */
#include "online/social/OnlineAchievementGuideController.h"

#include "core/achievements/ArchievementInterface.h"
#include "core/scene/GameLanguage.h"

void OnlineAchievementGuideController::firstFrame() {
    int rank = 0;
    for (const auto& line : {Top1, Top2, Top3, Top4, Top5}) {
        // The rank counts from 1 and is part of the name, from OnlineTopAchievement1 to
        // OnlineTopAchievement5. All five must load, as the result is used unchecked.
        const auto achievement = ArchievementInterface::load(fmt::format("OnlineTopAchievement{}", ++rank));
        line->text = fmt::format("{} {}{}", GameLanguage::format("OnlineTopPlayerRewardText", rank),
                                 achievement->getBonusCoin(), rank <= kRanksWithChest ? "          + 1" : "");
    }
}
