#pragma once

#include "battle/OnlineMatchLink.h"
#include "online/protocol/MatchFacade.h"

class CountdownScoreViewController;
class MatchSceneController;

/// Joins a match scene to the server: it reports what the player does, shows in the header what either side
/// does, and settles the stake and the achievements at the end. The two modes are below.
class MatchCommunicate : public Component {
public:
    /// Empty outside a match, and once its connection is lost.
    static inline Ref<MatchCommunicate> instance;

    Ref<MatchSceneController> scene;
    /// Known from the first frame on.
    MatchFacade::StartInformation startInformation;

    /// A health is the fraction of full health.
    void playerTotalScore(int score, bool headshot);
    void playerHealth(float health, std::uint8_t healthChangeType);
    void playerItem(OnlineItemType itemID, float health);
    /// Stops listening to the match. The server is not told.
    void playerExit() { senders_.playerExit(); }

protected:
    virtual void startGame(const MatchFacade::Handlers& handlers, MatchFacade::Senders& senders) = 0;
    /// The achievement for winning in this mode.
    virtual void countWin() const = 0;

private:
    void firstFrame() override;
    void whenDestroyed() override { playerExit(); }

    void competitorTotalScore(MatchFacade::PlayerAddScoreInformation report);
    void competitorHealth(MatchFacade::PlayerHealthInformation report);
    void competitorItem(MatchFacade::PlayerItemInformation report);
    void finish(MatchFacade::FinishInformation info);
    CountdownScoreViewController& header() const;

    MatchFacade::Senders senders_;
};

class OnlineCountdownCommunicate : public MatchCommunicate {
private:
    void startGame(const MatchFacade::Handlers& handlers, MatchFacade::Senders& senders) override;
    void countWin() const override;
};

class OnlineSurvivalCommunicate : public MatchCommunicate {
private:
    void startGame(const MatchFacade::Handlers& handlers, MatchFacade::Senders& senders) override;
    void countWin() const override;
};

/// Passes the battle's item effects on to the match, while there is one.
class RunningMatchLink : public OnlineMatchLink {
public:
    void playerItem(OnlineItemType item, float health) override {
        if (MatchCommunicate::instance) MatchCommunicate::instance->playerItem(item, health);
    }
};
