#pragma once

#include "engine/scene/Node.h"

class AutomaticSpawnController;
class BattleSceneController;

/// What makes a battle harder as the kills mount.
class DifficultyLadder {
public:
    /// Its two children are the rectangles of the two spawners that replace the first.
    static constexpr char kTwoSpawnersName[] = "TwoAutomaticStickman";

    /// Makes the computer archers as slow and as clumsy as they are at the start of a match.
    static void resetArchers();

    /// Takes the rungs of exactly that many kills.
    void climb(BattleSceneController& scene, int kills);

private:
    static void moveBowquill(const Node* player);
    static void stickmanSuperHealth();
    void twoStickman(const BattleSceneController& scene);
    /// Of the spawner's children the copy gets the template and the path, but no archer.
    static AutomaticSpawnController& cloneSpawner(const AutomaticSpawnController& spawner, Node& parent);

    bool usedTwoStickman = false;
};
