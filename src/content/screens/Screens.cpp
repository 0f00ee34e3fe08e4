/*
 * Registers the builder of each menu scene under its name in `scenes`, and leaves the lobby to
 * registerLobby.
 */
#include "content/screens/Screens.h"

#include "content/screens/lobby/LobbyScene.h"
#include "core/scene/SceneManager.h"
#include "engine/scene/World.h"

void registerScreens() {
    world().addScene(scenes::kStart, buildStartScene);
    world().addScene(scenes::kSelectCharacter, buildSelectCharacterScene);
    world().addScene(scenes::kSpin, buildSpinScene);
    registerLobby();
}
