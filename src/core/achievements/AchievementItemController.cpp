/*
 * Fills one row of the popup from its achievement and pays the reward when it is claimed. entry()
 * finds the achievement by the row's index, so achievementID has to be set before the row is first
 * enabled. A claim changes the stored state first and then redraws outwards: the row, the popup,
 * the buttons.
 */
#include "core/achievements/AchievementItemController.h"

#include "core/achievements/AchievementButtonController.h"
#include "core/achievements/ArchievementController.h"
#include "core/catalogue/ShopChestList.h"
#include "engine/draw/Text.h"

const ArchievementList::ArchievementInfo& AchievementItemController::entry() const {
    return ArchievementList::instance().archievements.at(achievementID);
}

void AchievementItemController::UpdateView() {
    const ArchievementInterface& achievement = entry().script();
    setText("Description", achievement.description());
    setText("Coin", std::to_string(achievement.getBonusCoin()));
    setText("Order", std::to_string(entry().type + 1));
    showProgress(achievement);
    if (achievement.givesChest()) {
        ChestImage->sprite = ShopChestList::chests().at(achievement.chestID).getImage();
        ChestTranform->setActive(true);
    }

    // Kept in the field because the popup scrolls to the first row that has it set.
    IsClaimable = achievement.isClaimable();
    node().child("Claim").setActive(IsClaimable);
    node().child("Nonclaim").setActive(!IsClaimable);
    if (achievement.isDoneForToday()) node().setActive(false);
}

void AchievementItemController::claim() {
    entry().script().setPicked();
    UpdateView();
    // A daily row has just hidden itself, and the popup now brings up the next of its type that
    // has not paid today.
    if (auto* popup = node().findAbove<ArchievementController>()) popup->UpdateView();
    AchievementButtonController::UpdateButton();
}

void AchievementItemController::showProgress(const ArchievementInterface& achievement) {
    if (achievement.rewardOnceADay) {
        const int target = achievement.maximumValue;
        // The stored count can pass the target, so 70 of 50 is shown as 50/50 with a full bar.
        const int count = std::min(achievement.pref().getValue(), target);
        showCount(count, target, clamp01(static_cast<float>(count) / static_cast<float>(target)));
    } else {
        // A repeatable one counts the times that it was earned.
        const std::int64_t claims = achievement.rewardedCount().getValue();
        // After two claims the row reads 2/3 with an empty bar, and 3/3 with a full one once the
        // target is reached again; the count towards the target is not shown.
        const bool earned = achievement.isReached();
        showCount(earned ? claims + 1 : claims, claims + 1, earned ? 1 : 0);
    }
}

void AchievementItemController::showCount(std::int64_t count, std::int64_t target, float fill) {
    setText("Count", fmt::format("<color=\"#00ffff\">{}</color>/{}", count, target));
    node().child("Count/Process/Top").get<Image>().fillAmount = fill;
}

void AchievementItemController::setText(std::string_view childName, std::string text) {
    node().child(childName).get<Text>().text = std::move(text);
}
