#pragma once

#include "core/ui/timers/CountdownController.h"
#include "net/MatchTiming.h"
#include "online/match/MatchSceneController.h"

/// The timed match, in which a fallen player comes back. Its clock only informs: the server keeps the time.
class OnlineCountdownSceneController : public MatchSceneController {
public:
    /// The server's, since no message tells it.
    static constexpr float kDuration = std::chrono::duration<float>(socketplugin::kCountdownLength).count();
    static constexpr float kRespawnDelay = 2;

    Ref<CountdownController> countdownView;

private:
    void startClock(float latency) override { countdownView->resetTime(latency); }
    void onPlayerDie() override {
        callAfter(kRespawnDelay, [this] { generatePlayer(); });
    }
};
