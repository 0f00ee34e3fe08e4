#pragma once

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"

/// Runs the callbacks of one shared queue at the next step that any of these components takes.
class SequenceAction : public Component {
public:
    /// One that is added by a running callback waits for the step after.
    static void addAction(std::function<void()> action) { actions_.push_back(std::move(action)); }
    static void clearAll() { actions_.clear(); }
    static bool haveAction() { return !actions_.empty(); }

    bool UpdateOnAwake = true;
    bool UpdateOnStart = true;

private:
    static void UpdateAction() {
        for (const auto& action : std::exchange<Actions>(actions_, {})) guarded(action);
    }

    void whenCreated() override {
        if (UpdateOnAwake) UpdateAction();
    }
    void firstFrame() override {
        if (UpdateOnStart) UpdateAction();
    }
    void fixedUpdate() override { UpdateAction(); }
    void update() override { UpdateAction(); }
    void lateUpdate() override { UpdateAction(); }

    using Actions = std::vector<std::function<void()>>;

    static inline PerRun<Actions> actions_;
};
