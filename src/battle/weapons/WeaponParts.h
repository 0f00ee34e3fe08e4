#pragma once

#include "engine/scene/Component.h"

// The marks on a fighter's weapon. A register holds the variants, and a variant holds its arrow points.

/// The top of a weapon's parts on one bone. A weapon swap replaces exactly these nodes.
class WeaponRegister : public Component {
public:
    /// The weapon itself, and the prop that is shown instead during the skill's pose.
    static constexpr int kNormal = 0, kSpecial = 1;

    explicit WeaponRegister(int identity = kNormal) : Identity(identity) {}

    int Identity;
};

/// The parts of one variant of a weapon.
class WeaponIdentifier : public Component {
public:
    static constexpr int kPlain = 0, kSuper = 1;

    explicit WeaponIdentifier(int identifier = kPlain) : identifier(identifier) {}

    int identifier;
};

/// An arrow point: a projectile starts with its centre on this node's, which is hidden while it reloads.
class WeaponGenerator : public Component {
public:
    /// A template with an `ArrowController`.
    Ref<Node> arrowPrefab;
    /// Degrees added to the angle of the shot.
    float angleOffset = 0;
    /// Its weapon has been swapped away.
    bool Destroyed = false;
};

/// Marks a node as a weapon, and does nothing else.
class WeaponInterface : public Component {};
