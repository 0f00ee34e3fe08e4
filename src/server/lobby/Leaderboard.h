#pragma once

#include <optional>
#include <vector>

#include "server/DataFolder.h"
#include "server/lobby/Player.h"

namespace server {

/// The coins won today, yesterday's top five, and the rewarded ranks that their winners have yet to hear of.
/// Ranks count from 0.
class Leaderboard {
public:
    struct Row {
        std::string key;
        Profile profile;
        std::int64_t coins = 0;
    };

    struct Reward {
        std::string key;
        std::uint8_t rank = 0;
    };

    /// Loads what the last run saved.
    explicit Leaderboard(const DataFolder& data);

    /// Among equals, whoever got there first stays ahead.
    void addWinnings(const Player& player, std::int64_t coins);
    void updateProfile(const Player& player);
    std::optional<Profile> profileOf(const Player& player) const;
    /// The Ranking message for this player: yesterday's top five, today's top 20 and the player's own row.
    socketplugin::Message rankingFor(const Player& player) const;

    /// Closes the day when the date has moved on. True when it did.
    bool turnTo(std::chrono::local_days today);
    /// The oldest rewarded rank that the player has not been told.
    std::optional<std::uint8_t> untoldReward(const Player& player) const;
    void markRewardTold(const Player& player);

    void saveIfChanged();

private:
    void load(const std::string& text);

    const DataFolder& data_;
    std::chrono::local_days day_{};
    std::vector<Row> today_;  ///< Best first.
    std::vector<Row> yesterday_;
    std::vector<Reward> untold_;  ///< Oldest first.
    bool changed_ = false;
};

}  // namespace server
