#pragma once

#include <optional>

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/modes/BattleSceneController.h"
#include "online/match/MatchInformation.h"
#include "online/protocol/MatchFacade.h"

class CountdownScoreViewController;
class MatchCommunicate;
class MatchGameOverController;
class StartMatchController;

/// What the two online matches have in common. On each device a match is a battle against computer archers,
/// whose kills and wounds are reported to the server; the server alone ends it. The score bar counts kills
/// and the header points.
class MatchSceneController : public BattleSceneController {
public:
    Ref<CountdownScoreViewController> scoreView;
    /// Removed when the connection is lost.
    Ref<MatchCommunicate> serverCommunicate;
    /// Both inactive at first.
    Ref<StartMatchController> startMatch;
    Ref<MatchGameOverController> gameOverMenu;

    MatchInformation information;
    /// The result, once it has come.
    std::optional<MatchFacade::FinishInformation> gameOverInfo;

    void generatePlayer() override;
    void addScore(QuiverlingCharacter& archer) override;
    bool secondSpawnerStartsOver() const override { return true; }
    /// Wired to the `onHealthChange` of the player's holder.
    void playerHealthChange(float currentHealth, float maximumHealth,
                            QuiverlingCharacter::HealthChangeType healthChangeType);

    /// Only the first result counts.
    void gameOver(const MatchFacade::FinishInformation& info);
    /// Gives half the stake back and offers to reconnect, unless the player's part is over already.
    void Disconnected();
    /// To the lobby. The stake stays lost.
    void backButton();

protected:
    void whenCreated() override;
    void firstFrame() override;

    /// The introduction is over, and the match has been running on the server for `latency` seconds.
    virtual void startClock(float latency) = 0;
    virtual void stopClock() {}
    virtual void onKill() {}
    /// For good: nothing scores, respawns or is refunded from now on.
    void stopPlaying();

private:
    Routine _startMatch();
    Routine CheckConnection();
    void showGameOverMenu();

    bool playing = true;
    TaskId connectionWatch_ = 0;
};
