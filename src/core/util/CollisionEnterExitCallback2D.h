#pragma once

#include "core/util/ColliderCallbackInterface.h"

/// Relays the beginning and the end of its node's contacts.
class CollisionEnterExitCallback2D : public ColliderCallbackInterface {
public:
    using CollisionEvent2D = CollisionEvent;

    CollisionEvent2D onCollisionEnter;
    CollisionEvent2D onCollisionExit;

private:
    void contactBegan(const Contact& contact) override { relay(onCollisionEnter, contact); }
    void contactEnded(const Contact& contact) override { relay(onCollisionExit, contact); }
};
