#pragma once

#include "content/kit/Theme.h"
#include "core/scene/SoundController.h"

namespace arena {

/// Reddens its text and ticks through the last seconds of whatever `secondsLeft` measures.
class LastSeconds : public Component {
public:
    explicit LastSeconds(float (*secondsLeft)(const Node&)) : secondsLeft_(secondsLeft) {}

private:
    void lateUpdate() override {
        constexpr int kUrgent = 10;
        constexpr int kTicking = 5;
        const int second = static_cast<int>(std::ceil(secondsLeft_(node())));
        get<Text>().color = second <= kUrgent ? kit::Alert.top : theme::kWhite;
        if (second != std::exchange(second_, second) && second <= kTicking && gameTime().scale > 0)
            SoundController::play("tick");
    }

    float (*secondsLeft_)(const Node&);
    int second_ = -1;
};

}  // namespace arena
