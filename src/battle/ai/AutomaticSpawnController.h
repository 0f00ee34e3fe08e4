#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class QuiverlingCharacter;
class StickmanUpdater;

/// Keeps one computer archer alive inside its rectangle. Its first child is the archers' inactive template, a
/// holder with a brain, and its second their path.
class AutomaticSpawnController : public Component {
public:
    using StickmanDieEvent = Event<QuiverlingCharacter&>;

    /// In a list of weapons: any of them.
    static constexpr int kAnyWeapon = -1;

    StickmanDieEvent dieEvent;
    /// After `dieEvent`.
    Event<> onAStickmanDie;
    /// New archers walk.
    bool isStickmanMove = false;
    /// New archers have no brain and stand where the template does.
    bool forGuide = false;
    /// How many of its archers have died.
    int score = 0;

    /// The weapons that the archers carry in turn after that many deaths.
    static std::vector<int> getAutomaticStickmanSpawnID(int score);

    /// Toughens the archers to come. False when they are tough already.
    bool superHealth();
    /// Puts the latest archer where the template stands.
    void setOriginPosition();

private:
    void firstFrame() override;

    Node& automaticBowquill() const { return node().child(0); }
    void spawnBowquill();
    void oldBowquillDie(QuiverlingCharacter& archer);

    std::string chooseWeapon() const;
    /// For the centre of an archer, which then lies wholly inside the rectangle.
    Vec2 getRandomPosition() const;
    Vec2 findFreeSpot() const;
    bool isTaken(Vec2 spot) const;

    /// The latest archer, and where it stood before it was moved to its spot.
    Ref<Node> currentStickman;
    Vec2 originPosition;
};
