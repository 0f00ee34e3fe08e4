#pragma once

#include "engine/scene/Component.h"

/// Lets the events of a weapon's clips work the effects on and below this node, hidden ones included.
class WeaponAnimationController : public Component {
public:
    void StartParticle();
    void StopParticle();
    void StopTrail();
};

/// For a tree that has just jumped: its trails would else be drawn along the jump.
void clearTrails(const Node& root);
