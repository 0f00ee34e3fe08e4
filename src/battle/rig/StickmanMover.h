#pragma once

#include "engine/scene/Component.h"

class QuiverlingController;
class RigidBody;
class StickmanUpdater;

/// Lets a fighter walk: it drives the body on or below its node, and the fighter's holder follows that body.
class StickmanMover : public Component {
public:
    /// The holder is on or below this node.
    Ref<Node> stickman;
    bool moving = false;

    /// Puts the body where the holder is.
    void resetPosition();
    /// Units a second along x.
    void walk(float speed);
    void stopWalk();

private:
    void whenCreated() override;
    void update() override;

    /// Null unless the holder has a living fighter.
    QuiverlingController* walker() const;

    Ref<RigidBody> rigidBody_;
    Ref<StickmanUpdater> stickmanUpdater_;
};
