/*
 * Runs a trial from the ids in TrialArguments. One test, triesWeapon, decides both the end screen
 * and the shop tab, so the two agree. The player's death hands over the score at once and brings
 * up the end screen after a delay.
 */
#include "battle/modes/TrialSceneController.h"

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/modes/TrialCharacterGameCompleteController.h"
#include "battle/modes/TrialGameCompleteController.h"
#include "battle/rig/StickmanArmorUpdate.h"
#include "core/prefs/GamePref.h"
#include "core/scene/SceneManager.h"
#include "core/services/MenuServices.h"

namespace {

/// Seconds from the player's death to the end screen.
constexpr float kMourning = 1.5f;

}  // namespace

bool TrialSceneController::triesWeapon() {
    return TrialArguments::weaponID > 0;
}

const WeaponPref::WeaponProperty& TrialSceneController::weapon() {
    return WeaponPref::weapons().at(TrialArguments::weaponID);
}

const ShopArmorList::Armor& TrialSceneController::character() {
    return ShopArmorList::armors().at(TrialArguments::armorID);
}

void TrialSceneController::backButton() {
    if (MenuServices* menus = MenuServices::provided())
        menus->openShopAtStart(triesWeapon() ? ShopTab::Weapons : ShopTab::Characters);
    SceneManager::startMenu();
}

void TrialSceneController::addScore(QuiverlingCharacter& archer) {
    // Kills made after the player's death, while the end screen is still awaited, add nothing.
    if (playerAlive) countKill(pointsFor(archer));
}

void TrialSceneController::onPlayerBuilt() {
    // Applies in a weapon's trial too, because armorID is read whatever is being tried.
    if (const Node* costume = character().prefab())
        StickmanArmorUpdate::UpdateStickmanArmor(costume->get<QuiverlingCharacter>(), *player, 1);
}

void TrialSceneController::onPlayerDie() {
    GamePref::updateScore(score);
    callAfter(kMourning, [this] { showGameOverMenu(); });
}

void TrialSceneController::showGameOverMenu() {
    triesWeapon() ? gameOverMenu->show() : characterGameOverMenu->show();
}
