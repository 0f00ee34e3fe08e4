/*
 * Runs routines as tasks that sleep between frames. `start` runs one up to its first wait,
 * `Wait::await_suspend` notes in the running task what it waits for, and `resumeDue` continues
 * those that are due in the given phase. Stopping only marks a task; `resumeDue` frees it at its
 * end.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace {

/// Forgives the rounding of summed frame times, so that a wait of one second takes sixty frames, not 61.
constexpr double kDeadlineSlack = 1e-4;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) const {
    Scheduler::Task& task = *Scheduler::current().running_;
    // With nested routines this is the deepest one, so resuming goes straight there and not to the
    // task's outer routine.
    task.innermost = routine;
    task.wait = *this;
    task.waitingSinceFrame = gameTime().frame();
}

Routine until(std::function<bool()> condition) {
    while (!condition()) co_await nextFrame();
}

TaskId Scheduler::start(Component& owner, Kind kind, Routine routine) {
    const TaskId id = ++lastId_;
    const std::coroutine_handle<> first = routine.handle_;
    // Each task has its own allocation, so references to it hold when a running routine starts
    // another and the vector grows.
    tasks_.push_back(std::unique_ptr<Task>(new Task{id, owner, kind, std::move(routine), first}));
    resume(*tasks_.back());
    return id;
}

void Scheduler::stop(TaskId id) {
    for (const auto& task : tasks_) task->ended |= task->id == id;
}

void Scheduler::stopAll(const Component& owner, Kind kind) {
    for (const auto& task : tasks_) task->ended |= task->owner.id() == owner.id() && task->kind == kind;
}

bool Scheduler::isRunning(TaskId id) const {
    return std::ranges::any_of(tasks_, [id](const auto& task) { return task->id == id && !task->ended; });
}

void Scheduler::resumeDue(Wait::Phase phase) {
    // The count is taken beforehand: tasks started during this pass have already run to their
    // first wait.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        if (isDue(*tasks_[i], phase)) resume(*tasks_[i]);
    }
    // A routine may stop itself while it runs, so ended ones are freed only here.
    std::erase_if(tasks_, [](const auto& task) { return task->ended || !task->owner; });
}

bool Scheduler::isDue(const Task& task, Wait::Phase phase) {
    if (task.ended || task.wait.phase != phase || !task.owner || task.owner->isDoomed()) return false;
    if (phase == Wait::Phase::EndOfFrame) return true;
    // The frame test makes even `seconds(0)`, called in frame 7, wait until frame 8.
    return gameTime().frame() > task.waitingSinceFrame &&
           gameTime().now(task.wait.base) + kDeadlineSlack >= task.wait.deadline;
}

void Scheduler::resume(Task& task) {
    // Restored afterwards, because a routine may start another one while it runs.
    Task* const outer = std::exchange(running_, &task);
    task.innermost.resume();
    running_ = outer;
    if (!task.routine.handle_.done()) return;
    task.ended = true;
    guarded([&] { task.routine.await_resume(); });
}
