/*
 * Links run-state objects into a list through their own `next_`, so registering allocates nothing
 * and a reset can reach them all.
 */
#include "engine/base/PerRun.h"

#include <functional>

RunState::RunState() : next_(first_) {
    first_ = this;
}

RunState::~RunState() {
    // Walks the links rather than the objects, so removing the first needs no special case.
    for (RunState** link = &first_; *link; link = &(*link)->next_) {
        if (*link == this) {
            *link = next_;
            return;
        }
    }
}

void RunState::startAfresh() {
    for (RunState* state = first_; state; state = state->next_) state->reset();
}

bool RunState::liesWithin(const void* begin, std::size_t size) {
    const auto* first = static_cast<const std::byte*>(begin);
    for (const RunState* state = first_; state; state = state->next_) {
        const auto* place = reinterpret_cast<const std::byte*>(state);
        // `std::less` orders unrelated pointers, which a plain `<` need not.
        if (!std::less<>{}(place, first) && std::less<>{}(place, first + size)) return true;
    }
    return false;
}
