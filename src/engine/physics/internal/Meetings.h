#pragma once

#include <vector>

#include "engine/physics/Contact.h"

class ColliderProxy;

/// Gathers the contacts and overlaps of a step, and tells the listeners which began, lasted and ended.
class Meetings {
public:
    /// Of several reports of one pair in a step, the first counts. The normals point from `a` to `b`.
    void addContact(const ColliderProxy& a, const ColliderProxy& b, std::span<const ContactPoint> points);
    void addOverlap(const ColliderProxy& a, const ColliderProxy& b);

    /// Ends the step. Overlaps come first, since an arrow passes through things before it strikes one.
    void tellListeners();

private:
    enum class Phase { Began, Stayed, Ended };

    struct Party {
        Ref<Collider> collider;
        Ref<Node> bodyNode;
        Vec2 velocity;

        explicit Party(const ColliderProxy& proxy);
    };
    struct Meeting {
        Party a;
        Party b;
        /// None for an overlap with a trigger.
        std::vector<ContactPoint> points;

        bool isOverlap() const { return points.empty(); }
        bool isAmong(const std::vector<Meeting>& meetings) const;
        Contact seenBy(const Party& own, const Party& other) const;
    };

    static void tell(const Meeting& meeting, Phase phase);
    static void tell(ContactListener& listener, const Meeting& meeting, const Party& own, const Party& other,
                     Phase phase);

    std::vector<Meeting> current_;
    std::vector<Meeting> previous_;
};
