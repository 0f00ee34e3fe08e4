#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Event.h"

/// A thread whose tip flies to a point of a node, wherever that moves. Without the node it just vanishes.
class SpiderSilkController : public Component {
public:
    /// Seconds of flight.
    float duration = 0;
    Vec2 StartPosition;
    Vec2 DestinationLocalPosition;
    Ref<Node> Destination;
    /// Its node is the tip.
    Ref<ParticleSystem> Silk;

    /// The tip has arrived. The thread is gone a moment later.
    Event<> OnFinish;

private:
    void firstFrame() override;
    void fly(float progress);
};
