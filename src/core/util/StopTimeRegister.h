#pragma once

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"

/// Scaled time stands still while any of these is live, so nested screens resume it when the last closes.
class StopTimeRegister : public Component {
private:
    void whenEnabled() override { setInstances(instances_ + 1); }
    void whenDisabled() override { setInstances(instances_ - 1); }

    static void setInstances(int count) {
        instances_ = count;
        gameTime().scale = count > 0 ? 0 : 1;
    }

    static inline PerRun<int> instances_ = 0;
};
