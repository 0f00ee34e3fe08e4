#pragma once

#include "content/arenas/Side.h"

class AutomaticSpawnController;
class BattleSceneController;
class DragConsoleController;
class Node;
class StickmanUpdater;

namespace arena {

/// The inactive tree from which a player's fighters are cloned. It fills its parent.
struct PlayerTemplate {
    Node& root;
    /// On a tower, facing the middle; of the first side, and dressed as the equipped character.
    StickmanUpdater& holder;
    /// The whole screen.
    DragConsoleController& drag;
};
PlayerTemplate playerTemplate(Node& parent, Side side);
/// The same for a side of the two-player match: on an isle, in that side's character, with half of the screen
/// to drag in and with the area in which its fighters appear.
PlayerTemplate duellistTemplate(Node& parent, Side side);

struct Battlefield {
    PlayerTemplate player;
    AutomaticSpawnController& spawner;
    /// The holder of the spawner's template. Its archers drop coins only in the single-player match.
    StickmanUpdater& archer;
};

/// What every battle against computer archers is fought on, wired to `scene`: the player's template, the
/// spawner, the areas of the two that succeed it, and the kill zones. The barrier and the score are optional:
///
///     auto& scene = root.addChild("Match").add<TrialSceneController>();
///     arena::battlefield(stage.world, scene, arena::Side::Left);
///     scene.barrierPanel = arena::barrier(stage.world);
///     scene.scoreBar = arena::scoreBanner(stage.interface);
Battlefield battlefield(Node& world, BattleSceneController& scene, Side playerSide);

}  // namespace arena
