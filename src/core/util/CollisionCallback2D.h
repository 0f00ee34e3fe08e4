#pragma once

#include "core/util/CollisionEnterExitCallback2D.h"

/// Also relays every physics step for which a contact lasts.
class CollisionCallback2D : public CollisionEnterExitCallback2D {
public:
    CollisionEvent2D onCollisionStay;

private:
    void contactStayed(const Contact& contact) override { relay(onCollisionStay, contact); }
};
