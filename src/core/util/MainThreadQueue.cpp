/*
 * Holds the lock only while an action is put in or taken out, not while it runs, so a running
 * action may post another without a deadlock.
 */
#include "core/util/MainThreadQueue.h"

#include "engine/base/Log.h"

void MainThreadQueue::post(Action action) {
    // `take` signals an empty queue by an empty action, so a stored one would end a drain early.
    if (!action) return;
    const std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void MainThreadQueue::drain() {
    while (const Action action = take()) action();
}

void MainThreadQueue::drainGuarded() {
    while (const Action action = take()) guarded(action);
}

MainThreadQueue::Action MainThreadQueue::take() {
    const std::lock_guard lock(mutex_);
    if (actions_.empty()) return nullptr;
    Action action = std::move(actions_.front());
    actions_.pop_front();
    return action;
}
