#include "content/arenas/Battlefield.h"

#include "battle/ai/AutomaticSpawnController.h"
#include "battle/ai/AutomaticStickmanController.h"
#include "battle/arena/Walking.h"
#include "battle/modes/BattleSceneController.h"
#include "battle/modes/TwoPlayerAutomaticRespawn.h"
#include "battle/rig/StickmanUpdater.h"
#include "content/arenas/Scenery.h"
#include "content/fighters/DragArea.h"
#include "content/kit/Surfaces.h"
#include "engine/ui/Canvas.h"

namespace arena {
namespace {

/// The heights between which feet travel.
struct Path {
    float first;
    float second;
};

/// A fighter with its health bar, above the middle of its perch.
constexpr Vec2 kFighterRoom{80, 100};

// Where feet are. Archers mostly shoot level, so their arrows only ever sink: wherever the two stand or walk,
// the player has to be well below the archers' bows. From any lower, a shot meant to pass over a standing
// player would sink into the head. From any higher, an archer's health bar would hide behind the interface.
constexpr Vec2 kPlayerPlace{-270, -130};
constexpr Path kPlayerPath{-145, -25};
constexpr Rect kArcherPlaces{{180, -50}, {320, 60}};
constexpr Path kArcherPath{-50, 60};
constexpr Rect kFrontArcherPlaces{{140, -50}, {205, 60}};
constexpr Rect kRearArcherPlaces{{290, -50}, {325, 60}};
/// For the archer of a tutorial.
constexpr Vec2 kTargetPlace{250, -40};

// For the left one of two players: nearly always within reach of a flat shot, until the barrier rises.
constexpr Rect kDuellistPlaces{{-325, -110}, {-235, 10}};
constexpr Path kDuellistPath{-110, 50};

/// An archer who lobs never aims down: from afar that shot would pass under the player at any speed.
constexpr float kLowestLob = 0.5f;
/// Nor steeply up: an arrow that drops from the sky turns too many near misses into hits.
constexpr float kHighestLob = 0.75f;
/// A shot at a point that no speed reaches falls clearly short, instead of hitting by luck.
constexpr float kHopelessForceSpan = 100;
/// Long enough for a ragdoll to follow its isle into the clouds.
constexpr float kArcherRagdollSeconds = 3;

StickmanUpdater& addHolder(Node& parent, std::string name, Vec2 feet) {
    Node& node = parent.addChild(std::move(name)).pivoted(anchor::kBottom).sized(kFighterRoom);
    node.setWorldPosition(feet);
    auto& holder = node.add<StickmanUpdater>();
    holder.watchRight = feet.x < 0;
    return holder;
}

void addPath(Node& parent, Path heights) {
    Node& path = parent.addChild(walking::kPathName);
    for (const float y : {heights.first, heights.second})
        path.addChild("Point").setWorldPosition({path.worldPosition().x, y});
}

/// A rectangle that holds a whole fighter wherever its feet are in `places`. Its origin is at the height of
/// the world's, so that a path keeps its heights when it is copied from one area to another.
Node& addArea(Node& parent, std::string name, const Rect& places, Side playerSide) {
    const Vec2 size = places.size() + kFighterRoom;
    Node& area = parent.addChild(std::move(name)).sized(size).pivoted({0.5f, -places.min.y / size.y});
    return area.at(onSide(playerSide, {places.center().x, 0}));
}

StickmanUpdater& addArcherTemplate(Node& spawner, Side playerSide) {
    StickmanUpdater& holder = addHolder(spawner, "Archer", onSide(playerSide, kTargetPlace));
    holder.node().setActive(false);
    holder.normalType = false;
    holder.dieforCoin = true;
    holder.onDieDestroyTime = kArcherRagdollSeconds;
    isle(holder);

    auto& brain = holder.node().add<AutomaticStickmanController>();
    brain.stickmanUpdater = holder;
    brain.minNAngle = kLowestLob;
    brain.maxNAngle = kHighestLob;
    brain.maxForce = kHopelessForceSpan;
    return holder;
}

/// With a holder that has no perch yet.
PlayerTemplate addPlayer(Node& parent, Vec2 feet, Path path) {
    Node& root = parent.addChild("Player").stretched();
    root.setActive(false);
    StickmanUpdater& holder = addHolder(root, "Holder", feet);
    addPath(root, path);

    DragConsoleController& drag = figure::dragArea(root, holder);
    // Over the clouds, and under the buttons.
    drag.node().add<Canvas>(static_cast<int>(kit::Sheet::Interface) - 1);
    return {root, holder, drag};
}

}  // namespace

PlayerTemplate playerTemplate(Node& parent, Side side) {
    const PlayerTemplate player = addPlayer(parent, onSide(side, kPlayerPlace), kPlayerPath);
    StickmanUpdater& holder = player.holder;
    holder.useArmor = holder.useTrialArmor = true;
    holder.lowHealthAlert = true;
    holder.onDieDestroyTime = -1;
    tower(holder);
    return player;
}

PlayerTemplate duellistTemplate(Node& parent, Side side) {
    const bool left = side == Side::Left;
    const PlayerTemplate player = addPlayer(parent, onSide(side, kDuellistPlaces.center()), kDuellistPath);
    StickmanUpdater& holder = player.holder;
    holder.normalType = holder.TrialArmorLeft = left;
    holder.TrialArmorRight = !left;
    holder.onDieDestroyTime = kArcherRagdollSeconds;
    isle(holder);
    addArea(player.root, TwoPlayerAutomaticRespawn::kAreaName, kDuellistPlaces, side);

    const float from = left ? 0 : 0.5f;
    player.drag.node().setAnchors({from, 0}, {from + 0.5f, 1});
    player.drag.node().setOffsets({}, {});
    return player;
}

Battlefield battlefield(Node& world, BattleSceneController& scene, Side playerSide) {
    killZones(world);

    const PlayerTemplate player = playerTemplate(world, playerSide);
    scene.playerPrefab = player.root;

    Node& area = addArea(world, "Spawner", kArcherPlaces, playerSide);
    StickmanUpdater& archer = addArcherTemplate(area, playerSide);
    addPath(area, kArcherPath);
    auto& spawner = area.add<AutomaticSpawnController>();
    spawner.dieEvent.wire(scene, &BattleSceneController::addScore);

    Node& areas = world.addChild(DifficultyLadder::kTwoSpawnersName);
    addArea(areas, "Front", kFrontArcherPlaces, playerSide);
    addArea(areas, "Rear", kRearArcherPlaces, playerSide);
    return {player, spawner, archer};
}

}  // namespace arena
