#pragma once

#include "core/ui/timers/CountupController.h"
#include "online/match/LoadingController.h"
#include "online/match/MatchSceneController.h"

/// The match of one life. A fallen player waits for the result.
class OnlineSurvivalSceneController : public MatchSceneController {
public:
    /// The only fighter comes with the shield of a respawned one.
    OnlineSurvivalSceneController() { firstPlayer = false; }

    Ref<CountupController> countupView;
    Ref<LoadingController> playerLoading;

private:
    void startClock(float latency) override {
        debugLog("Finish Count");
        countupView->resetTime(latency);
    }
    void stopClock() override { countupView->stopCount(); }
    void onKill() override { playerLoading->ResetCount(); }
    void onPlayerDie() override { stopPlaying(); }
};
