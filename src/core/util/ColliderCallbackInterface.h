#pragma once

#include <string>
#include <vector>

#include "engine/physics/Contact.h"

/// The base of the relays, which turn what their node's colliders meet into events, and their filter on the
/// other party. With all four lists empty everything passes; while anything is ignored, the accept lists do
/// not count.
class ColliderCallbackInterface : public Component, public ContactListener {
public:
    std::vector<std::string> ignoreTags;
    std::vector<std::string> acceptTags;
    std::vector<Ref<Node>> ignoreTransforms;
    std::vector<Ref<Node>> acceptTransforms;
    /// Tests the ancestors of the other collider's node too.
    bool affectToParent = false;

protected:
    /// Both carry the relay's own node first.
    using CollisionEvent = Event<Node&, const Contact&>;
    using TriggerEvent = Event<Node&, Collider&>;

    void relay(CollisionEvent& event, const Contact& contact);
    void relay(TriggerEvent& event, Collider& other);
};
