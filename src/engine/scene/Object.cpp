#include "engine/scene/Object.h"

#include <cassert>

Object::Object() : id_(reserveId()) {
    slots_[id_.index].object = this;
}

Object::Object(const Object& original) : id_(CloneScope::translate(original.id_)) {
    if (id_ == original.id_) id_ = reserveId();
    slots_[id_.index].object = this;
}

Object::~Object() {
    slots_[id_.index] = {nullptr, id_.generation + 1};
    freeSlots_.push_back(id_.index);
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
