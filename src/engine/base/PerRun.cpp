#include "engine/base/PerRun.h"

RunState::RunState() : next_(first_) {
    first_ = this;
}

RunState::~RunState() {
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
