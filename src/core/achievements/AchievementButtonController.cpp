/*
 * Opens the achievement popup and keeps the button's highlight in step with the list: the static
 * UpdateButton goes over the scene's buttons, and each asks ArchievementList for itself.
 */
#include "core/achievements/AchievementButtonController.h"

#include "core/achievements/ArchievementController.h"
#include "core/achievements/ArchievementList.h"
#include "engine/scene/World.h"

void AchievementButtonController::UpdateButton() {
    for (auto* button : world().findAll<AchievementButtonController>()) button->UpdateContent();
}

void AchievementButtonController::showAchievement() {
    ArchievementController::showAchievementPopup();
}

void AchievementButtonController::UpdateContent() {
    node().child("HighLight").setActive(ArchievementList::instance().hasUnClaimedAchievement());
}
