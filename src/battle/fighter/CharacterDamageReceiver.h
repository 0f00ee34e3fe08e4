#pragma once

#include "engine/scene/Component.h"

struct Contact;

/// Where damage enters a fighter. It sits on the rig root, so it is found above any limb that is struck.
class CharacterDamageReceiver : public Component {
public:
    /// The damage, and the contact as the projectile saw it: null for a blast.
    using DamageEvent = Event<float, const Contact*>;

    DamageEvent onBeHit;

    void beHit(float healthDamage, const Contact* collision) { onBeHit(healthDamage, collision); }
};
