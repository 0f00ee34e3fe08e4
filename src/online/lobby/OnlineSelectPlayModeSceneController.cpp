/*
 * Starts the lobby at its connecting view and undoes what a match may have left behind in time
 * scale and sound. The views then lead on to one another without passing through here, apart from
 * the back button.
 */
#include "online/lobby/OnlineSelectPlayModeSceneController.h"

#include "core/scene/BackgroundAudioController.h"
#include "core/scene/SceneManager.h"
#include "menus/start/MenuPopupPriority.h"
#include "online/lobby/OnlineInitializeUIController.h"
#include "online/lobby/OnlineSelectBetController.h"
#include "online/protocol/OnlineCommunicateLoginController.h"

void OnlineSelectPlayModeSceneController::whenCreated() {
    initializeView->node().setActive(true);
}

void OnlineSelectPlayModeSceneController::firstFrame() {
    gameTime().scale = 1;
    // A match leaves the battle's music playing.
    BackgroundAudioController::i().EnableSound(true);
    MenuPopupPriority::apply();
}

void OnlineSelectPlayModeSceneController::backButton() {
    // Asks for the view's state in the tree, so a stake view under a hidden parent does not catch
    // the button.
    if (betController->node().isActiveInTree()) return betController->backButton();
    OnlineCommunicateLoginController::i().LogOut();
    SceneManager::startMenu();
}
