#pragma once

#include "core/prefs/GamePref.h"
#include "engine/scene/Component.h"

/// Raises its event once, as it is created, for a player who aims with the right hand.
class RightHandDetectCallback : public Component {
public:
    Event<> onRightHand;

    /// For wiring to the event.
    void Destroy(const Ref<Node>& target) {
        if (target) target->destroy();
    }

private:
    void whenCreated() override {
        if (!GamePref::isLeftHand()) onRightHand();
        remove();
    }
};
