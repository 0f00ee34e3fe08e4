/*
 * Assembles the single-player match from the pieces of the arena. The match controller comes
 * first, because the battlefield and the menus are built around it. It then receives the barrier,
 * the airdrops, the score bar, the two continue offers and the game-over menu as they are made.
 */
#include "content/arenas/PlayingScene.h"

#include "battle/items/ItemSpawnController.h"
#include "battle/modes/ContinueOffer.h"
#include "battle/modes/GameOverMenuController.h"
#include "battle/modes/PlayingSceneController.h"
#include "battle/rig/StickmanUpdater.h"
#include "content/arenas/Airdrops.h"
#include "content/arenas/BattleStage.h"
#include "content/arenas/Battlefield.h"
#include "content/arenas/ContinueOffers.h"
#include "content/arenas/GameOverMenu.h"
#include "content/arenas/Hud.h"
#include "content/arenas/ItemPanel.h"
#include "content/arenas/PauseMenu.h"
#include "content/arenas/Scenery.h"
#include "content/arenas/SkillIndicator.h"
#include "content/arenas/Tutorials.h"
#include "content/kit/Kit.h"

void buildPlayingScene(Node& root, arena::Side side) {
    const kit::Stage stage = arena::battleStage(root);
    auto& match = root.addChild("Match").add<PlayingSceneController>();

    match.barrierPanel = arena::barrier(stage.world);
    // The field hands back the player's parts, which the skill indicator and the tutorials need
    // further down.
    const arena::Battlefield field = arena::battlefield(stage.world, match, side);
    field.player.holder.forceUseVideoReward = false;
    match.videoRewardSpawner = arena::airdrops(stage.world, side);

    kit::coinCounter(stage.interface, kit::CounterUse::Battle);
    match.scoreBar = arena::scoreBanner(stage.interface);
    arena::skillIndicator(stage.interface, side, field.player.holder);
    // Built before the tutorials, which take the panel's switch as an argument.
    ItemPanelButton& items = arena::itemPanel(stage.interface, side);
    arena::tutorials(stage.interface, field.player.drag, items, side);

    arena::pauseMenu(stage, match);
    // Both offers arrive inactive, like the game-over menu below, so the match starts with none of
    // them showing.
    match.saveMeMenu = arena::coinOffer(stage.popups);
    match.saveMeMenu2 = arena::diamondOffer(stage.popups);
    match.gameOverMenu = arena::gameOverMenu(stage.popups, match);
}
