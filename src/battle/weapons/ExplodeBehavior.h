#pragma once

#include "engine/scene/Component.h"

/// An explosion that only shows. It is kept inactive in its template; an active one moves to the stage and is
/// gone in a moment.
class ExplodeBehavior : public Component {
public:
    static constexpr float kDuration = 0.3f;

    /// Sets off a copy where this one is.
    void PlayParticle();

protected:
    void firstFrame() override;
};

/// An explosion that also hurts every fighter in the circle collider of its child "Physic", shielded or not.
class ExplodeBehavior2 : public ExplodeBehavior {
public:
    static constexpr float kDamage = 67;

private:
    void firstFrame() override;
};
