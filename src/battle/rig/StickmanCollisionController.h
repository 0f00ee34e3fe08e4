#pragma once

#include "engine/physics/Contact.h"

/// Multiplies the impact with which its node strikes a fighter.
class ColliderShapness : public Component {
public:
    float sharpness = 1;

    ColliderShapness& setSharpness(float value) {
        sharpness = value;
        return *this;
    }
};

/// Makes a part of a rig bleed when it strikes something hard.
class StickmanCollisionController : public Component, public ContactListener {
public:
    /// The weakest impact that draws blood, and the one from which the spray grows no further.
    float minimumDamage = 200;
    float maximumDamage = 800;
    /// The strongest spray, as a multiple of the weakest.
    float maximumRateOverTime = 2;
    /// Seconds of spraying.
    float duration = 0.5f;

private:
    void contactBegan(const Contact& contact) override;
};
