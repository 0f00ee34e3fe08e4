#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/protocol/OCAction.h"

/// The day's ranking, and the copy of it that the player saw last.
struct FOnTopPlayer {
    struct PlayerInformation {
        /// Counted from 0.
        int rank = 0;
        std::string name;
        std::int64_t coin = 0;
        std::string countryCode;

        bool operator==(const PlayerInformation&) const = default;
    };

    struct PlayerList {
        /// Which of the rows is the player's own; 0 when there are none.
        int playerIndex = 0;
        std::vector<PlayerInformation> playersInformation;

        bool operator==(const PlayerList&) const = default;
    };

    static constexpr char playerListKey[] = "TopPlayer";

    /// Returns the cached list. When the server has sent a ranking with rows, `updateInfo` gets it at once;
    /// otherwise it gets each later one, until `release`.
    static std::optional<PlayerList> requestTopPlayerInformation(
        const Object* receiveObject, std::function<void(const PlayerList&)> updateInfo, Release& release);

    /// What the server sent last.
    static PlayerList getRanking();

    /// The cache. One that cannot be read is no list.
    static std::optional<PlayerList> getPlayerList();
    static void setPlayerList(const std::optional<PlayerList>& playerList);
};
