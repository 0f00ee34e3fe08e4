#pragma once

#include "engine/draw/Text.h"

/// Shows the frame rate, and keeps its node over whatever has opened beside it.
class FPSController : public Component {
public:
    Ref<Text> text;

private:
    static constexpr float kRaisePeriod = 1;

    void whenCreated() override { start(stayOnTop()); }
    void update() override {
        const float frameTime = gameTime().realDelta();
        if (frameTime > 0) text->text = fmt::format("FPS:{}", std::lrint(1 / frameTime));
    }

    Routine stayOnTop() {
        while (true) {
            co_await realSeconds(kRaisePeriod);
            node().moveToLast();
        }
    }
};
