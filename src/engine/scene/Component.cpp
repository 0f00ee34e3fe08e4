/*
 * Takes a component through its life and ties its timed work to the scheduler. `refresh` compares
 * the flags and the node's state with what was last reported, and calls the hooks that are due.
 * `setEnabled` and `finish` only change a flag and leave the rest to it. An inactive node has its
 * routines stopped there, but not its calls.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace {

// The action is taken by value: it then lives in the coroutine, where a reference could dangle by
// the time the wait is over.
Routine callOnce(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

Routine callRepeatedly(float firstDelay, float period, std::function<void()> action) {
    // Deadlines follow each other, not the frames in which they were noticed, so the rhythm never drifts.
    for (Wait next = seconds(firstDelay);; next.deadline += period) {
        // With a first delay of 1 and a period of 0.5, calls fall due at 1, 1.5 and 2 seconds
        // after the start. If the second is noticed only at 1.6, the third is still due at 2.
        co_await next;
        guarded(action);
    }
}

}  // namespace

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::remove() {
    if (!std::exchange(removed_, true)) world().doom(*this);
}

TaskId Component::start(Routine routine) {
    // No routine starts on an inactive node; the 0 stands in for a task.
    if (!node_->isActiveInTree()) return 0;
    hasRoutines_ = true;
    return Scheduler::current().start(*this, Scheduler::Kind::Routine, std::move(routine));
}

void Component::stopRoutines() {
    // The flag spares the scheduler a search each time `refresh` finds the node inactive.
    if (std::exchange(hasRoutines_, false)) Scheduler::current().stopAll(*this, Scheduler::Kind::Routine);
}

TaskId Component::callAfter(float delay, std::function<void()> action) {
    return Scheduler::current().start(*this, Scheduler::Kind::Call, callOnce(delay, std::move(action)));
}

TaskId Component::callEvery(float firstDelay, float period, std::function<void()> action) {
    return Scheduler::current().start(*this, Scheduler::Kind::Call,
                                      callRepeatedly(firstDelay, period, std::move(action)));
}

void Component::cancelCalls() {
    Scheduler::current().stopAll(*this, Scheduler::Kind::Call);
}

void Component::stopTask(TaskId task) {
    Scheduler::current().stop(task);
}

bool Component::isTaskRunning(TaskId task) {
    return Scheduler::current().isRunning(task);
}

void Component::refresh() {
    if (!created_ && !finished_ && node_->isActiveInTree()) {
        // Set before the hook runs, so that a `refresh` from inside it does not create the
        // component twice.
        created_ = true;
        noticedSize_ = node_->size();
        guarded([this] { whenCreated(); });
    }
    if (!node_->isActiveInTree()) stopRoutines();

    // Worked out after `whenCreated`, which may itself have disabled the component or its node.
    const bool live = enabled_ && !finished_ && node_->isActiveInTree();
    if (live == isLive()) return;
    if (live) {
        world().enlist(*this);
        guarded([this] { whenEnabled(); });
    } else {
        world().delist(*this);
        guarded([this] { whenDisabled(); });
    }
}

void Component::finish() {
    if (std::exchange(finished_, true)) return;
    // With `finished_` set, this reports a live component as disabled, so `whenDisabled` comes
    // before `whenDestroyed`. One that was never created gets neither.
    refresh();
    if (created_) guarded([this] { whenDestroyed(); });
}

void Component::noticeSize() {
    if (noticedSize_ == node_->size()) return;
    noticedSize_ = node_->size();
    whenResized();
}
