#pragma once

#include <vector>

#include "engine/scene/Component.h"

class TeleportController;

/// A place that a `TeleportContainer` travels to or is put at.
class TeleStation : public Component {
public:
    /// That of its parent.
    Ref<TeleportController> teleport;

private:
    void whenCreated() override;
};

/// Makes a station of each of its children.
class TeleportController : public Component {
public:
    std::vector<Ref<TeleStation>> stations;

private:
    void firstFrame() override;
};

/// Marks what may be teleported.
class TeleportRegister : public Component {};

/// Carries its node to one station, and on arrival puts it at another. A node has one at most: the newest.
class TeleportContainer : public Component {
public:
    Ref<TeleStation> from;
    Ref<TeleStation> to;
    /// Units a second.
    float fromSpeed = 0;
    /// It is still on its way.
    bool moveFrom = true;

    /// Removes the joints that tie the content to anything outside it, the world included.
    static void breakAllJoint(const Node& content);
    /// Switches the content's colliders, bodies and joints in or out of the physics.
    static void enableSimulation(const Node& content, bool enable);

private:
    void whenCreated() override;
    void firstFrame() override { breakAllJoint(node()); }
    void update() override;
};
