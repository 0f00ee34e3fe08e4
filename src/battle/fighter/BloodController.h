#pragma once

#include "engine/scene/Component.h"

/// A spray of blood from the particle system on the child "BloodParticleSystem". Whoever makes one sets it up
/// before its first frame; it removes itself with its last drop.
class BloodController : public Component {
public:
    static constexpr char kTemplate[] = "Blood";

    /// The particle system is turned by this many degrees. Unturned, it should spray along +x.
    float angle = 0;
    /// Seconds of spraying, and of each drop's life.
    float duration = 1;
    float lifeTime = 5;
    /// A factor on the template's rate.
    float rateOverTimeScale = 1;

    /// A new spray under `parent`, at a point of the world.
    static BloodController& spray(Node* parent, Vec2 point);

private:
    void firstFrame() override;
};
