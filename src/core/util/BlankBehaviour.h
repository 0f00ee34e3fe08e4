#pragma once

#include "engine/scene/Component.h"

/// Turns the moments of a node's life into events, and hosts routines that have no other home.
class BlankBehaviour : public Component {
public:
    Event<> onAwake;
    Event<> onStart;
    Event<> onEnable;
    Event<> onDisable;
    Event<> onDestroy;

    void Destroy(Node* target) {
        if (target) target->destroy();
    }
    void DestroySelf() { node().destroy(); }

private:
    void whenCreated() override { onAwake(); }
    void firstFrame() override { onStart(); }
    void whenEnabled() override { onEnable(); }
    void whenDisabled() override { onDisable(); }
    void whenDestroyed() override { onDestroy(); }
};
