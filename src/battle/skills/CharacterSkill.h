#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

class QuiverlingCharacter;

/// What a skill does at its moment. It comes to a fighter with its character's costume, and acts from where
/// its node is.
class CharacterSkill : public Component {
public:
    /// Runs on the fighter's `OnApplySkill`.
    virtual void ApplySkill() = 0;

    /// The fighter that wears it, also once the ragdoll has carried it away.
    QuiverlingCharacter* Archer() const;

protected:
    /// Where a ray towards the rival ends.
    struct RayEnd {
        /// Null at an obstacle.
        QuiverlingCharacter* target;
        /// The collider's node, or the rival's own when the ray met nothing.
        Node& struck;
        Vec2 point;

        Vec2 localPoint() const { return struck.toLocal(point); }
    };

    void firstFrame() override;

    Vec2 origin() const { return node().worldPosition(); }
    /// Null unless the fighter has a rival that lives.
    QuiverlingCharacter* livingRival() const;
    /// Follows a ray to the first fighter or obstacle. On the way it sets off bombs and takes pickups.
    RayEnd walkRay(QuiverlingCharacter& rival) const;

    /// A copy of an effect's template, on the stage and at the origin.
    template <class Effect>
    Effect& spawn(const Effect& prefab) const {
        return spawn(prefab.node()).template get<Effect>();
    }
    Node& spawn(const Node& prefab) const;

private:
    bool passesThrough(Collider& collider) const;

    mutable Ref<QuiverlingCharacter> archer_;
};

/// A skill that hurts.
class StrikingSkill : public CharacterSkill {
public:
    float damage = 50;
    /// How hard it throws a fighter that it kills.
    float Force = 1000;

protected:
    void strike(QuiverlingCharacter& target) const;
};
