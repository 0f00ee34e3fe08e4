#pragma once

#include "online/protocol/OCAction.h"
#include "online/protocol/OnlineCommunicateGameplayController.h"

/// Wires one match to the server. `FOnCountdown` and `FOnSurvival`, below, are its two modes.
struct MatchFacade {
    struct StartInformation {
        /// How many seconds the match has been running on the server.
        float latency = 0;
    };
    struct PlayerAddScoreInformation {
        /// The total so far.
        int score = 0;
        /// 1 when the latest kill was a headshot.
        std::uint8_t scoreID = 0;
    };
    struct PlayerHealthInformation {
        float currentHealth = 0;
        /// A `QuiverlingCharacter::HealthChangeType`.
        std::uint8_t healthChangeType = 0;
    };
    struct PlayerItemInformation {
        /// An `OnlineItemType`.
        std::uint8_t itemID = 0;
        /// After the item took effect.
        float health = 0;
    };
    struct FinishInformation {
        OnlineCommunicateGameplayController::GameOverInformation gameOverType;
    };

    /// What the match raises. `StartGame` adds to each, after the listeners that it has.
    struct Senders {
        /// These go to the server, also after the release.
        Event<PlayerAddScoreInformation> playerTotalScore;
        Event<PlayerHealthInformation> playerHealth;
        Event<PlayerItemInformation> playerItem;
        /// Either ends the subscriptions, and sends nothing.
        Event<> playerExit;
        Event<> release;
    };

    /// What the match hears. The competitor's values are unchecked.
    struct Handlers {
        /// Before `StartGame` returns.
        std::function<void(StartInformation)> onStart;
        std::function<void(PlayerAddScoreInformation)> competitorTotalScore;
        std::function<void(PlayerHealthInformation)> competitorHealth;
        std::function<void(PlayerItemInformation)> competitorItem;
        /// Once; nothing is heard after it.
        std::function<void(FinishInformation)> onFinish;
    };

    /// Needs a paired competitor. The handlers are called while `receiveObject` exists.
    static void StartGame(const Object* receiveObject, const Handlers& handlers, Senders& senders);
};

struct FOnCountdown : MatchFacade {
    using CountdownStartInformation = StartInformation;
    using CountdownFinishInformation = FinishInformation;
};

struct FOnSurvival : MatchFacade {
    using SurvivalStartInformation = StartInformation;
    using SurvivalFinishInformation = FinishInformation;

    /// Reports the start a second time, with the network's lag alone.
    static void StartGame(const Object* receiveObject, const Handlers& handlers, Senders& senders);
};
