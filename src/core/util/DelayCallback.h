#pragma once

#include "engine/scene/Component.h"

/// Raises its event once, `time` real seconds after its first frame, and removes itself.
class DelayCallback : public Component {
public:
    float time = 1;
    Event<> onTimeFinished;

private:
    void firstFrame() override { start(waitAndFinish()); }

    Routine waitAndFinish() {
        co_await realSeconds(time);
        onTimeFinished();
        remove();
    }
};
