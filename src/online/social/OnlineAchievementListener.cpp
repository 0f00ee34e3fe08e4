/*
 * Turns the server's reward message into an achievement, through a single listener for the whole
 * run.
 */
#include "online/social/OnlineAchievementListener.h"

#include "core/achievements/ArchievementList.h"
#include "online/protocol/OnlineCommunicateLoginController.h"

void OnlineAchievementListener::firstFrame() {
    // Returning here also keeps a second listener from subscribing, which would handle each reward
    // twice.
    if (initialized) return node().destroy();
    initialized = this;
    node().setParent(nullptr);
    world().keepAcrossScenes(node());
    OnlineCommunicateLoginController::i().onDoneRewarded.add(
        *this, [](std::uint8_t rank) { ArchievementList::instance().setOnlineTopAchievement(rank); });
}
