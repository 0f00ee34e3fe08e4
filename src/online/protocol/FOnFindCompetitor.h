#pragma once

#include <string>

#include "net/Commands.h"
#include "online/protocol/OCAction.h"

using socketplugin::MatchType;

struct FOnFindCompetitor {
    /// What the player offers for a match.
    struct FindCompetitorInformation {
        MatchType matchType = MatchType::Survival;
        /// The stake.
        std::int64_t coins = 0;
        int winrate = 0;
        int winstreak = 0;
        int weaponid = 0;
        int hatid = 0;
    };

    /// The competitor, unchecked, as the server sent them.
    struct PairedInformation {
        std::string countryCode;
        std::string name;
        int weaponID = 0;
        int hatID = 0;
        int winRate = 0;
        int winStreak = 0;
        /// The real time at which the news reached the game, and how many seconds old it was then.
        double pairedRealTime = 0;
        double lagTime = 0;
    };

    /// Enters the search, which has no time limit. `cancelFind` leaves it on the server and `release` stops
    /// listening, so whoever gives up calls both.
    static void findCompetitor(const FindCompetitorInformation& info,
                               std::function<void(const PairedInformation&)> onPaired,
                               std::function<void()>& cancelFind, Release& release);
};
