#pragma once

#include "battle/fighter/QuiverlingController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"

/// A kill zone: whatever enters or strikes its collider is destroyed, a ragdoll as a whole.
class DestroyEverythingController : public Component, public ContactListener {
private:
    void triggerEntered(Collider& other) override { wholeOf(other).destroy(); }
    void contactBegan(const Contact& contact) override { wholeOf(*contact.other).destroy(); }

    static Node& wholeOf(const Collider& part) {
        const auto* rig = part.node().findAbove<QuiverlingController>();
        if (rig && !rig->alive) return rig->node();
        return part.body() ? part.body()->node() : part.node();
    }
};
