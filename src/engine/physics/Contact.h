#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

struct ContactPoint {
    Vec2 point;
    /// Out of the other collider towards one's own: up, for a ball on a floor.
    Vec2 normal;
};

/// Two colliders that touch, as one of them sees it. It may be kept.
struct Contact {
    Ref<Collider> other;
    Ref<Collider> own;
    /// Never empty. A contact that has ended keeps its last points.
    std::vector<ContactPoint> points;
    /// The other body's velocity minus one's own, from before the step. What is static counts as still.
    Vec2 relativeVelocity;
};

/// For a component that hears what its colliders meet. After each step the live listeners on a collider's
/// node and on its body's node are told, once for each pair of colliders. They may change anything. The end
/// of a meeting is not told once either collider is gone.
class ContactListener {
public:
    virtual void contactBegan(const Contact&) {}
    /// At every later step for as long as it lasts.
    virtual void contactStayed(const Contact&) {}
    virtual void contactEnded(const Contact&) {}

    /// Both sides hear of an overlap, whichever is the trigger, and each is given the other's collider.
    virtual void triggerEntered(Collider&) {}
    virtual void triggerStayed(Collider&) {}
    virtual void triggerLeft(Collider&) {}

protected:
    ~ContactListener() = default;
};
