/*
 * Registers the templates that battles share, then four scenes, each as a name with a function
 * that fills its root.
 */
#include "content/arenas/Arenas.h"

#include "battle/fighter/QuiverlingCharacter.h"
#include "content/arenas/Airdrops.h"
#include "content/arenas/Hud.h"
#include "content/arenas/PlayingScene.h"
#include "content/arenas/TrialScene.h"
#include "content/arenas/TwoPlayerScene.h"
#include "core/scene/SceneManager.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

void registerArenas() {
    resources().addTemplate(QuiverlingCharacter::kCoinTemplate, arena::buildCoinTake);
    // Building the airdrop spawners loads these templates by name, so they must be registered by
    // then.
    arena::registerAirdrops();

    // One builder serves both sides; the lambda supplies the side.
    world().addScene(scenes::kPlayingLeft, [](Node& root) { buildPlayingScene(root, arena::Side::Left); });
    world().addScene(scenes::kPlayingRight, [](Node& root) { buildPlayingScene(root, arena::Side::Right); });
    world().addScene(scenes::kTrial, buildTrialScene);
    world().addScene(scenes::kTwoPlayer, buildTwoPlayerScene);
}
