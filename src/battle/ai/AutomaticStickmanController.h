#pragma once

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class QuiverlingCharacter;
class StickmanUpdater;

/// The brain of a computer archer. On a fixed beat it raises the bow, draws, and shoots at its rival or just
/// past it. It removes itself when its fighter dies.
class AutomaticStickmanController : public Component {
public:
    // How good all computer archers are; the difficulty ladder sets these. A shot is aimed to hit once the
    // count of shots since the last such one reaches a number drawn from the range, which excludes its end.
    static inline PerRun<int> perfectShotCountMin = 3;
    static inline PerRun<int> perfectShotCountMax = 6;
    /// Seconds between the shots of a bow. A change reaches an archer when it spawns or thaws.
    static inline PerRun<float> shootDelay = 4.5f;

    /// For a target that no speed reaches: the force is `minForce` and up to `maxForce` more.
    float minForce = 200;
    float maxForce = 400;
    /// The range of a random aim, as fractions of the bow's sweep.
    float minNAngle = 0.3f;
    float maxNAngle = 1;
    /// The bow's sweep in degrees, facing right.
    float minimumAngle = -50.1f;
    float maximumAngle = 49.9f;

    Ref<StickmanUpdater> stickmanUpdater;
    Ref<QuiverlingCharacter> archer;
    Event<> onDie;

    /// A point to shoot at: on the rig when `randomHit` is 1, and up to its own height above or below it when
    /// -1. For a rig that walks it is anywhere on its path.
    static Vec2 getRandomPosition(const Node& rig, float randomHit);

private:
    using Update = void (AutomaticStickmanController::*)(float value);

    void firstFrame() override;

    void orderShootable();
    void orderFreeze();
    void onQuiverlingDie();
    void updateRival();

    void orderShot();
    float chooseAim() const;
    float chooseRandomHit();

    Routine orderShot(float normalizedAngle, float force, Ref<Node> destination, float randomHit);
    Routine bow(float normalizedAngle, float duration);
    Routine pull(float duration);
    Routine tweenValue(Update update, float from, float to, float duration);
    void bowingUpdate(float value);
    void pullingUpdate(float value);
    void shot(float force, float angle, const Node* destination, float randomHit);
    float normalizedToAngle(float normalizedAngle) const;

    int currentRivalPerfaceShotCount = 1;
    Ref<QuiverlingCharacter> rival;
};
