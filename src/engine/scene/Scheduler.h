#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

class Component;

/// Resumes the routines and makes the delayed calls of every component, in the order they were started.
class Scheduler : public Service<Scheduler> {
public:
    /// Routines end when their node is deactivated; calls go on for as long as their component exists.
    enum class Kind { Routine, Call };

    /// Runs the routine up to its first wait before returning.
    TaskId start(Component& owner, Kind kind, Routine routine);
    void stop(TaskId id);
    void stopAll(const Component& owner, Kind kind);
    bool isRunning(TaskId id) const;

    void resumeDue(Wait::Phase phase);

private:
    friend struct Wait;

    struct Task {
        TaskId id;
        Ref<Component> owner;
        Kind kind;
        Routine routine;
        std::coroutine_handle<> innermost;
        Wait wait;
        std::uint64_t waitingSinceFrame = 0;
        bool ended = false;
    };

    static bool isDue(const Task& task, Wait::Phase phase);
    void resume(Task& task);

    std::vector<std::unique_ptr<Task>> tasks_;
    Task* running_ = nullptr;
    TaskId lastId_ = 0;
};
