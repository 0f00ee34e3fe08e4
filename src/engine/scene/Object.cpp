/*
 * Gives each object a slot in a static table and finds it again by id, which is how a `Ref`
 * notices that its target is gone. Construction fills a slot, destruction frees it for reuse and
 * then tells the watches. `CloneScope` redirects ids while a tree is copied, so the ids must be
 * reserved there before the copies are made.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <cassert>

Object::Object() : id_(reserveId()) {
    slots_[id_.index].object = this;
}

Object::Object(const Object& original) : id_(CloneScope::translate(original.id_)) {
    // An unchanged id means that no copy was reserved, and the original still holds that slot.
    if (id_ == original.id_) id_ = reserveId();
    slots_[id_.index].object = this;
}

Object::~Object() {
    Slot& slot = slots_[id_.index];
    const bool watched = slot.watched;
    // The next generation outdates the old ids: once {4, 1} is destroyed, slot 4 is at 2, so
    // `withId({4, 1})` gives null and the next tenant becomes {4, 2}.
    slot = {nullptr, id_.generation + 1};
    freeSlots_.push_back(id_.index);
    if (watched) tellDeparture();
}

void Object::watchDeparture(ObjectId id, const std::shared_ptr<DepartureWatch>& watch) {
    if (!withId(id)) return;
    std::vector<std::weak_ptr<DepartureWatch>>& known = watches()[id.index];
    slots_[id.index].watched = true;
    std::erase_if(known, [](const std::weak_ptr<DepartureWatch>& each) { return each.expired(); });
    const bool given = std::ranges::any_of(known, [&](const std::weak_ptr<DepartureWatch>& each) {
        return !each.owner_before(watch) && !watch.owner_before(each);
    });
    if (!given) known.push_back(watch);
}

Object::Watches& Object::watches() {
    // Never destroyed, so that an object that outlives the statics may still look.
    static auto* const watches = new Watches;
    return *watches;
}

// Told once the object reads as gone, so that what a watch does cannot reach it.
void Object::tellDeparture() const {
    // Taken out of the map first, so that a `departed` that adds watches cannot disturb the loop.
    const auto told = watches().extract(id_.index);
    for (const std::weak_ptr<DepartureWatch>& each : told.mapped()) {
        if (const std::shared_ptr<DepartureWatch> watch = each.lock()) watch->departed(id_);
    }
}

ObjectId Object::reserveId() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    return {index, slots_[index].generation};
}

CloneScope::CloneScope() {
    assert(!current_ && "copy constructors must not clone trees of their own");
    current_ = this;
}

CloneScope::~CloneScope() {
    current_ = nullptr;
}

void CloneScope::reserveCopyOf(const Object& original) {
    copies_[&original] = Object::reserveId();
}

ObjectId CloneScope::copyOf(ObjectId id) const {
    const auto copy = copies_.find(Object::withId(id));
    return copy == copies_.end() ? id : copy->second;
}
