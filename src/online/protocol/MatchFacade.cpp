/*
 * Ties the events of one match to the gameplay controller. What the player does goes from
 * `Senders` to the controller's sending methods; what the controller hears is converted and passed
 * to `Handlers`. One shared release ends all the subscriptions, whether the match finishes, the
 * player exits or the owner lets go.
 */
#include "online/protocol/MatchFacade.h"

#include "online/lobby/OnlineLoadingCommunicate.h"

namespace {

using Controller = OnlineCommunicateGameplayController;

// Takes the time since the server's pairing and subtracts what loading normally takes. With 4 s
// since the news arrived, 0.5 s of lag and a standard delay of 3 s, the result is 1.5 s. Loading
// faster than the standard gives 0, not a negative latency.
float startLatency() {
    const auto& paired = OnlineLoadingCommunicate::pairedInformation.value();
    const double sincePairing = std::max(0.0, gameTime().realNow() - paired.pairedRealTime);
    const auto late = static_cast<float>(sincePairing + paired.lagTime);
    return std::max(0.f, late - OnlineLoadingCommunicate::loadSceneDelayStandardTime);
}

void addSenders(MatchFacade::Senders& senders) {
    senders.playerTotalScore.add([](MatchFacade::PlayerAddScoreInformation info) {
        Controller::i().PutScore(info.score, info.scoreID);
    });
    senders.playerHealth.add([](MatchFacade::PlayerHealthInformation info) {
        Controller::i().Behit(info.healthChangeType, info.currentHealth);
    });
    senders.playerItem.add(
        [](MatchFacade::PlayerItemInformation info) { Controller::i().Usingitem(info.itemID, info.health); });
}

Release listen(const Object* owner, const MatchFacade::Handlers& handlers) {
    // The list is shared because the game-over listener gets its copy of `releaseConnection`
    // before its own release has been added. A copied vector would miss that one.
    const auto releases = std::make_shared<std::vector<Release>>();
    const auto releaseConnection = [releases] {
        for (const Release& release : *releases) release();
    };
    const auto on = [&]<class... Args>(Event<Args...> Controller::*list, auto action) {
        releases->push_back(subscribe(Controller::i(), list, OCAction<Args...>{owner, action}));
    };

    on(&Controller::onDoneGetScore, [tell = handlers.competitorTotalScore](int score, std::uint8_t kind) {
        tell({score, kind});
    });
    on(&Controller::onDoneBeHit, [tell = handlers.competitorHealth](double health, std::uint8_t kind) {
        tell({static_cast<float>(health), kind});
    });
    on(&Controller::onDoneUsingItemSupportEnemy,
       [tell = handlers.competitorItem](std::uint8_t item, double health) {
           tell({item, static_cast<float>(health)});
       });
    on(&Controller::onGameOver,
       [tell = handlers.onFinish, releaseConnection](const Controller::GameOverInformation& result) {
           // The result is delivered first, then all four subscriptions end, this one included. A
           // later exit or release runs the same list again, which does nothing.
           tell({result});
           releaseConnection();
       });
    return releaseConnection;
}

}  // namespace

void MatchFacade::StartGame(const Object* receiveObject, const Handlers& handlers, Senders& senders) {
    // `onStart` runs before anything is wired, so an event raised inside it does not yet reach the
    // server through these senders.
    handlers.onStart({startLatency()});
    addSenders(senders);
    const Release releaseConnection = listen(receiveObject, handlers);
    senders.playerExit.add(releaseConnection);
    senders.release.add(releaseConnection);
}

// The second `onStart` comes after the wiring and leaves out loading time: after the 1.5 s of the
// example above, it reports 0.5 s.
void FOnSurvival::StartGame(const Object* receiveObject, const Handlers& handlers, Senders& senders) {
    MatchFacade::StartGame(receiveObject, handlers, senders);
    handlers.onStart({static_cast<float>(OnlineLoadingCommunicate::pairedInformation->lagTime)});
}
