#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class StickmanUpdater;

/// Keeps a fighter on each side of the two-player match. Its children are the sides' templates, inactive:
/// each holds a holder with its path, a drag control and the rectangle in which its fighters appear.
class TwoPlayerAutomaticRespawn : public Component {
public:
    static constexpr char kAreaName[] = "GenerateArea";

    /// The seconds for which every fighter but a side's first is shielded.
    float respawnShieldTime = 3;

    /// Makes the fighters that stand walk, and all that come after them.
    void setStickmanMove();

private:
    void firstFrame() override;

    /// Lists the weapons that the sides take in turn, and returns the place of the equipped one among them.
    std::size_t listWeapons();
    void respawnDelay(std::size_t childID, float delay, bool addShield);
    void spawn(std::size_t childID, bool addShield);
    /// Puts the node on that layer for that long.
    void setLayer(Node& object, int layer, float time);
    static void stickmanMove(StickmanUpdater& player);
    /// For the feet, so that the whole of `archer` is inside `area`.
    static Vec2 getRandomPosition(const Node& area, const Node& archer);

    std::vector<Ref<Node>> childs_;
    std::vector<std::string> stickmanResourcesName_;
    /// For each side, the turn of its next weapon.
    std::vector<std::size_t> stickmanTypes_;
};
