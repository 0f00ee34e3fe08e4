/*
 * Builds the online lobby as a tree of nodes and gives the builder to the world under the lobby's
 * scene key. Two controllers tie the result together: the one for the scene and the one for
 * logging in, which receive references to the views as these are made. The entrance comes first,
 * since the login controller that collects the other views is reached through it.
 */
#include "content/screens/lobby/LobbyScene.h"

#include "content/kit/Kit.h"
#include "content/popups/AchievementPopup.h"
#include "content/popups/OnlineAlerts.h"
#include "content/screens/lobby/LobbyViews.h"
#include "engine/scene/World.h"
#include "online/lobby/OnlineInitializeUIController.h"
#include "online/lobby/OnlineLoginUIController.h"
#include "online/lobby/OnlineSceneManager.h"
#include "online/lobby/OnlineSelectBetController.h"
#include "online/lobby/OnlineSelectModeController.h"
#include "online/lobby/OnlineSelectPlayModeSceneController.h"
#include "online/social/OnlineAchievementListener.h"

namespace {

/// The middle of the column that holds the choice of the match and the record.
constexpr float kRightColumn = 186;

void buildLobby(Node& root) {
    const kit::Stage stage = kit::stage(root, kit::Scenery::Menu);
    Node& sheet = stage.interface;
    auto& scene = root.addChild("Lobby").add<OnlineSelectPlayModeSceneController>();
    root.addChild("Rank rewards").add<OnlineAchievementListener>();

    Node& entrance = sheet.addChild("Entrance");
    entrance.add<OnlineLoginSceneController>();
    scene.initializeView = lobby::addEntranceViews(entrance);

    // Reached through initializeView, so the entrance has to be built before anything below can be
    // attached.
    OnlineLoginUIController& login = *scene.initializeView->loginView;
    // Taking positions as centres, the ranking spans x from -388 to -28 and the record from -16 to
    // 388, which leaves 12 between them, and both end at y -214.
    login.topPlayer = lobby::addRanking(sheet, {360, 376}).at({-208, -26});
    login.playerRecord = lobby::addRecord(sheet, {404, 132}).at({kRightColumn, -148});
    login.selectModeView =
        lobby::addMatchChoice(sheet.addChild("Match").at({kRightColumn, 26}), stage.popups);
    // Reads selectModeView, so it has to come after that assignment.
    scene.betController = login.selectModeView->selectBetView;

    kit::walletCounters(sheet, kit::CounterUse::OpensShop);
    login.achievementButton =
        opensAchievements(kit::iconButton(sheet, "achievementButton", kit::Secondary, "icon-trophy"))
            .pinned(anchor::kTopRight, {-86, -34})
            .hidden();
    kit::pressOnBackKey(*kit::iconButton(sheet, "backButton", kit::Secondary, "icon-back")
                             .pinned(anchor::kTopRight, {-34, -34})
                             .wire(scene, &OnlineSelectPlayModeSceneController::backButton));
}

}  // namespace

void registerLobby() {
    world().addScene(scenes::kLobby, buildLobby);
    registerOnlineAlerts();
}
