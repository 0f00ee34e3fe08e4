#include "engine/scene/Object.h"

#include <algorithm>
#include <cassert>
#include <utility>

Object::Object() : id_(reserveId()) {
    slots_[id_.index].object = this;
}

Object::Object(const Object& original) : id_(CloneScope::translate(original.id_)) {
    if (id_ == original.id_) id_ = reserveId();
    slots_[id_.index].object = this;
}

Object::~Object() {
    Slot& slot = slots_[id_.index];
    const std::vector<std::weak_ptr<DepartureWatch>> watches = std::exchange(slot.watches, {});
    slot = {nullptr, id_.generation + 1, {}};
    freeSlots_.push_back(id_.index);
    // Told once the object reads as gone, so that what a watch does cannot reach it.
    for (const std::weak_ptr<DepartureWatch>& each : watches) {
        if (const std::shared_ptr<DepartureWatch> watch = each.lock()) watch->departed(id_);
    }
}

void Object::watchDeparture(ObjectId id, const std::shared_ptr<DepartureWatch>& watch) {
    if (!withId(id)) return;
    std::vector<std::weak_ptr<DepartureWatch>>& watches = slots_[id.index].watches;
    std::erase_if(watches, [](const std::weak_ptr<DepartureWatch>& each) { return each.expired(); });
    const bool known = std::ranges::any_of(watches, [&](const std::weak_ptr<DepartureWatch>& each) {
        return !each.owner_before(watch) && !watch.owner_before(each);
    });
    if (!known) watches.push_back(watch);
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
