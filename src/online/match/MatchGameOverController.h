#pragma once

#include "online/protocol/OnlineCommunicateGameplayController.h"
#include "online/social/FOnUserPref.h"

class CountupController;
class MatchSceneController;
class Text;

/// The result panel of a match. When it first shows it adds the match to the player's statistics; the stake
/// has been settled by then. The two modes are below.
class MatchGameOverController : public Component {
public:
    using GameOverType = OnlineCommunicateGameplayController::GameOverType;

    Ref<MatchSceneController> scene;

    /// An unavailable result leaves all of these as they are.
    Ref<Text> notiticationText;
    Ref<Text> title;
    Ref<Text> time;
    Ref<Text> playerName;
    Ref<Text> playerScore;
    Ref<Text> playerHeadshot;
    Ref<Text> competitorName;
    Ref<Text> competitorScore;
    Ref<Text> competitorHeadshot;
    /// The payout.
    Ref<Text> betCoin;

    /// After the texts are set.
    Event<GameOverType> onShown;

    /// Searches again for the same kind of stake or, when the player cannot afford that, goes to the lobby.
    void replayButton();
    void homeButton();
    /// Until the scene changes.
    void stopTime();

protected:
    virtual const FOnUserPref::ModeScore& statistics() const = 0;
    virtual void updateBest() const = 0;
    /// Sets `notiticationText` and `time`, after the others.
    virtual void setModeValues() const = 0;

private:
    void firstFrame() override;
    void updatePrefValue(GameOverType outcome) const;
    void setValue(GameOverType outcome) const;
};

class OnlineCountdownGameOverController : public MatchGameOverController {
private:
    const FOnUserPref::ModeScore& statistics() const override { return FOnUserPref::CountdownScore; }
    void updateBest() const override;
    void setModeValues() const override;
};

class OnlineSurvivalGameOverController : public MatchGameOverController {
public:
    Ref<CountupController> countupView;

private:
    const FOnUserPref::ModeScore& statistics() const override { return FOnUserPref::SurvivalScore; }
    void updateBest() const override;
    void setModeValues() const override;
};
