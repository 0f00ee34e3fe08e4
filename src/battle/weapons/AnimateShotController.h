#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

/// A shot that only shows: a muzzle flashes, a projectile travels to a point of a node, wherever that moves,
/// and an impact follows. Each part plays the particle systems on and below its node. A shot whose
/// destination is destroyed on the way just vanishes.
class AnimateShotController : public Component {
public:
    /// Seconds of travel.
    float duration = 0;
    /// The first two are turned along the shot.
    Ref<Node> MuzzleParticle;
    Ref<Node> ProjectileParticle;
    Ref<Node> ImpactParticle;
    Vec2 DestinationLocalPosition;
    Ref<Node> Destination;

    /// At every step of the travel.
    Event<> onUpdate;

private:
    void firstFrame() override;
    void travel(float progress);
    void arrive();

    static void Play(const Node& part);
    static void Stop(const Node& part);
};

class BulletFlashController : public AnimateShotController {};
