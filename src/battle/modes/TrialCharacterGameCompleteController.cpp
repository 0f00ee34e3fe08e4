/*
 * Ends a character's trial with the character's picture and the ways to unlock it. Coins, diamonds
 * and a watched video all lead to BuyComplete, which makes the character current before the
 * playing scene starts. A character that is already owned goes straight to that scene.
 */
#include "battle/modes/TrialCharacterGameCompleteController.h"

#include "battle/modes/TrialSceneController.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SoundController.h"

void TrialCharacterGameCompleteController::firstFrame() {
    if (const Node* picture = TrialSceneController::character().getAnimationImage())
        instantiate(*picture, *CharacterAnimationImage).setAnchoredPosition({});
    UpdateUI();
}

void TrialCharacterGameCompleteController::UpdateUI() {
    unlockButtons.show(TrialSceneController::character());
}

void TrialCharacterGameCompleteController::buyWith(Currency currency) {
    const auto& character = TrialSceneController::character();
    if (character.isHasBought()) return SceneManager::playingScene();
    // A refused purchase goes no further, so the screen stays open for another try.
    if (unlock::buy(character, currency)) BuyComplete();
}

void TrialCharacterGameCompleteController::BuyVideoAds() {
    const auto& character = TrialSceneController::character();
    if (character.isHasBought()) return SceneManager::playingScene();
    unlock::watchVideo(
        *this, character, [this] { UpdateUI(); }, BuyComplete);
}

void TrialCharacterGameCompleteController::BuyComplete() {
    ShopArmorList::setCurrentArmor(TrialSceneController::character().index);
    SoundController::play("purchase");
    SceneManager::playingScene();
}

void TrialCharacterGameCompleteController::close() {
    TrialSceneController::backButton();
}
