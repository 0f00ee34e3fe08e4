#pragma once

#include "core/util/ColliderCallbackInterface.h"

/// Relays the beginning and the end of its node's overlaps, whichever side is the trigger.
class TriggerEnterExitCallback2D : public ColliderCallbackInterface {
public:
    using TriggerEvent2D = TriggerEvent;

    TriggerEvent2D onTriggerEnter;
    TriggerEvent2D onTriggerExit;

private:
    void triggerEntered(Collider& other) override { relay(onTriggerEnter, other); }
    void triggerLeft(Collider& other) override { relay(onTriggerExit, other); }
};
