/*
 * Shows whether one way to earn is open at the moment and leads to its screen. A loop started on
 * enabling polls isAvailable() and swaps the button for the mark. A press asks the same question
 * again in open(), because the button may be one refresh out of date.
 */
#include "menus/shop/EarningCardController.h"

#include <algorithm>

#include "core/achievements/ArchievementController.h"
#include "core/scene/SceneManager.h"
#include "menus/rewards/DailyRewardController.h"
#include "menus/rewards/FreeVideoBenefitController.h"
#include "menus/rewards/OnlineGiftController.h"
#include "menus/rewards/OnlineGiftPref.h"

namespace {

using VideoChain = FreeVideoBenefitController;

constexpr float kRefreshSeconds = 0.1f;

bool areVideoDiamondsLeft() {
    if (!VideoChain::isAvailable()) return false;
    // The clamp keeps the start of the search inside the list. If there were 5 steps and 2
    // watched, those at 2, 3 and 4 would be searched; with 7 watched, none would be left and the
    // result is false.
    const auto watched =
        std::clamp<std::ptrdiff_t>(VideoChain::GetFreeVideoBenefitCount(), 0, std::ssize(VideoChain::kSteps));
    return std::any_of(VideoChain::kSteps.begin() + watched, VideoChain::kSteps.end(),
                       [](const Reward& step) { return step.diamonds > 0; });
}

}  // namespace

void EarningCardController::open() {
    if (!isAvailable()) return;
    switch (way) {
        case Earning::Battle: SceneManager::SelectCharacter(true); break;
        case Earning::DailyReward: DailyRewardController::ShowDailyReward(); break;
        case Earning::TimedGift: OnlineGiftController::show(); break;
        case Earning::Wheel: SceneManager::spin(); break;
        case Earning::VideoCoins:
        case Earning::VideoDiamonds: VideoChain::ShowNotification(); break;
        case Earning::Achievements: ArchievementController::showAchievementPopup(); break;
    }
}

bool EarningCardController::isAvailable() const {
    switch (way) {
        case Earning::DailyReward: return DailyRewardController::isAvailable();
        case Earning::TimedGift: return OnlineGiftPref::isGiftLeft();
        case Earning::VideoCoins: return VideoChain::isAvailable();
        case Earning::VideoDiamonds: return areVideoDiamondsLeft();
        // A battle, the wheel and the achievements count as available at all times.
        default: return true;
    }
}

Routine EarningCardController::keepUpToDate() {
    while (true) {
        const bool available = isAvailable();
        openButton->setActive(available);
        unavailableMark->setActive(!available);
        // Real time, so the card also keeps up while the game's clock stands still.
        co_await realSeconds(kRefreshSeconds);
    }
}
