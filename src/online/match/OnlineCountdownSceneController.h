#pragma once

#include "core/ui/timers/CountdownController.h"
#include "online/match/MatchSceneController.h"

/// The timed match, in which a fallen player comes back. Its clock only informs: the server keeps the time.
class OnlineCountdownSceneController : public MatchSceneController {
public:
    static constexpr float kDuration = 90;
    static constexpr float kRespawnDelay = 2;

    Ref<CountdownController> countdownView;

private:
    void startClock(float latency) override { countdownView->resetTime(latency); }
    void onPlayerDie() override {
        callAfter(kRespawnDelay, [this] { generatePlayer(); });
    }
};
