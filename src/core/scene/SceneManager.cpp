/*
 * Leads the game from scene to scene. The named switches go through `switchTo`, and those with
 * arguments write them to statics first, where the next scene can read them.
 */
#include "core/scene/SceneManager.h"

#include "core/prefs/GamePref.h"
#include "engine/scene/World.h"

void SceneManager::freeMemory() {
    // A scene left while time was stopped would otherwise pass the stopped clock on.
    gameTime().scale = 1;
}

void SceneManager::switchTo(const char* scene) {
    freeMemory();
    world().loadScene(scene);
}

void SceneManager::startMenu() {
    switchTo(scenes::kStart);
}

void SceneManager::SelectCharacter(bool SinglePlayer) {
    SelectionArguments::SinglePlayer = SinglePlayer;
    // Starts with the left player again, even if the last selection ended on the right one.
    SelectionArguments::TwoPlayerSelectState = 0;
    switchTo(scenes::kSelectCharacter);
}

void SceneManager::playingScene() {
    switchTo(GamePref::isLeftHand() ? scenes::kPlayingLeft : scenes::kPlayingRight);
}

void SceneManager::trialScene(int weaponID, int armorID) {
    TrialArguments::weaponID = weaponID;
    TrialArguments::armorID = armorID;
    switchTo(scenes::kTrial);
}

void SceneManager::twoPlayer() {
    switchTo(scenes::kTwoPlayer);
}

void SceneManager::onlinePlay() {
    switchTo(scenes::kOnlinePlay);
}

void SceneManager::spin() {
    switchTo(scenes::kSpin);
}

void SceneManager::resetCurrentScene() {
    world().reloadScene();
}
