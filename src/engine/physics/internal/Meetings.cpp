/*
 * Compares the pairs that met in this step with those of the step before, and tells the listeners
 * on both sides what began, stayed or ended. Contacts arrive while Box2D is solving and overlaps
 * after it; both wait in current_, so no listener runs inside the solver. tellListeners then
 * reports the ends, the overlaps and the contacts in that order, and makes this step's list the
 * next one's previous_.
 */
#include "engine/physics/internal/Meetings.h"

#include <algorithm>
#include <functional>

#include "engine/physics/internal/ColliderProxy.h"

namespace {

/// Calls `visit` with each live listener that is on the node now.
template <class Visit>
void forEachListener(const Node& node, Visit visit) {
    const auto& components = node.ownedComponents();
    // The count is taken before the first visit, so a component that a listener adds is not called
    // in the same round.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        // Asked at each turn, since a listener called earlier may have doomed a later one.
        if (!component.isLive() || component.isDoomed()) continue;
        if (auto* listener = dynamic_cast<ContactListener*>(&component)) guarded([&] { visit(*listener); });
    }
}

}  // namespace

// The velocity is copied at the time of the report. For a contact that is before writeScene, so
// listeners learn the speed of the impact and not what was left after it.
Meetings::Party::Party(const ColliderProxy& proxy)
    : collider(proxy.source()), bodyNode(proxy.body()->node()), velocity(proxy.body()->velocity()) {}

bool Meetings::Meeting::isAmong(const std::vector<Meeting>& meetings) const {
    const auto is = [](const Party& one, const Party& other) {
        return one.collider.id() == other.collider.id();
    };
    return std::ranges::any_of(meetings, [&](const Meeting& other) {
        // Box2D may report a pair in either order. If a collider turns into a trigger meanwhile,
        // the pair no longer matches: its contact ends and an overlap begins.
        const bool samePair = (is(a, other.a) && is(b, other.b)) || (is(a, other.b) && is(b, other.a));
        return samePair && isOverlap() == other.isOverlap();
    });
}

Contact Meetings::Meeting::seenBy(const Party& own, const Party& other) const {
    // The velocity is that of the other side as seen from the own one: own (2, 0) and other (-3,
    // 0) give (-5, 0).
    Contact contact{other.collider, own.collider, points, other.velocity - own.velocity};
    // Normals are stored from a to b. Turning them for a makes them point from the other side
    // towards the listener in both cases. The test is by address, so own must be a member of this
    // meeting, not a copy.
    if (&own == &a) {
        for (ContactPoint& point : contact.points) point.normal = -point.normal;
    }
    return contact;
}

void Meetings::addContact(const ColliderProxy& a, const ColliderProxy& b,
                          std::span<const ContactPoint> points) {
    // The points are copied because the caller's array lasts only for the callback.
    Meeting meeting{Party(a), Party(b), {points.begin(), points.end()}};
    if (!meeting.isAmong(current_)) current_.push_back(std::move(meeting));
}

void Meetings::addOverlap(const ColliderProxy& a, const ColliderProxy& b) {
    // No search for duplicates is needed: findOverlaps tries each pair once per step.
    current_.push_back({Party(a), Party(b), {}});
}

void Meetings::tellListeners() {
    for (const Meeting& meeting : previous_) {
        if (!meeting.isAmong(current_)) tell(meeting, Phase::Ended);
    }
    // Stable, so that within overlaps and within contacts the order of the reports remains.
    std::stable_partition(current_.begin(), current_.end(), std::mem_fn(&Meeting::isOverlap));
    for (const Meeting& meeting : current_)
        tell(meeting, meeting.isAmong(previous_) ? Phase::Stayed : Phase::Began);
    previous_.swap(current_);
    current_.clear();
}

void Meetings::tell(const Meeting& meeting, Phase phase) {
    // Once either collider is destroyed, neither side is told anything, not even of the end.
    if (!meeting.a.collider || !meeting.b.collider) return;
    const auto tellParty = [&](const Party& own, const Party& other) {
        const auto tellOne = [&](ContactListener& listener) { tell(listener, meeting, own, other, phase); };
        const Node& colliderNode = own.collider->node();
        forEachListener(colliderNode, tellOne);
        // A collider below its body is heard by the listeners on both nodes. When they are the
        // same node, it is visited once.
        if (own.bodyNode && own.bodyNode != &colliderNode) forEachListener(*own.bodyNode, tellOne);
    };
    tellParty(meeting.a, meeting.b);
    tellParty(meeting.b, meeting.a);
}

void Meetings::tell(ContactListener& listener, const Meeting& meeting, const Party& own, const Party& other,
                    Phase phase) {
    if (meeting.isOverlap()) {
        switch (phase) {
            case Phase::Began: return listener.triggerEntered(*other.collider);
            case Phase::Stayed: return listener.triggerStayed(*other.collider);
            case Phase::Ended: return listener.triggerLeft(*other.collider);
        }
    }
    const Contact contact = meeting.seenBy(own, other);
    switch (phase) {
        case Phase::Began: return listener.contactBegan(contact);
        case Phase::Stayed: return listener.contactStayed(contact);
        case Phase::Ended: return listener.contactEnded(contact);
    }
}
