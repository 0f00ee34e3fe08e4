#pragma once

#include "core/util/TriggerEnterExitCallback2D.h"

/// Also relays every physics step for which an overlap lasts.
class TriggerCallback2D : public TriggerEnterExitCallback2D {
public:
    TriggerEvent2D onTriggerStay;

private:
    void triggerStayed(Collider& other) override { relay(onTriggerStay, other); }
};
