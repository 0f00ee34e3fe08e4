#pragma once

#include "engine/scene/Component.h"

/// Runs, every frame, what other threads have posted to `GlobalFunction::ExecuteOnMainThread`.
class ExecuteOnMainThreadController : public Component {
public:
    static inline Ref<ExecuteOnMainThreadController> i;

    /// Makes the one executor, which outlives scenes, unless it exists.
    static void Init();

private:
    void update() override;
};
