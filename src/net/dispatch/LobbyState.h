#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace socketplugin {

struct Player {
    std::int32_t userid = 0;
};

/// One row of a ranking.
struct Ranking {
    Ranking(std::int32_t i, std::string name, std::string countrycode, std::int64_t score)
        : name(std::move(name)), countrycode(std::move(countrycode)), score(score), i(i) {}
    bool operator==(const Ranking&) const = default;

    std::string name;
    std::string countrycode;
    std::int64_t score;
    std::int32_t i;  ///< The rank, counted from 0.
};

/// How many of the previous day's best a ranking names.
inline constexpr std::size_t kHistorySlots = 5;

/// What a Ranking message holds.
struct Rankings {
    std::vector<Ranking> liranking;
    std::int32_t yourindexranking = 0;
    std::array<std::optional<Ranking>, kHistorySlots> historyranking;
};

/// What the server has told of the lobby. The network thread writes it, and any thread may read it.
class LobbyState {
public:
    /// A copy, taken at one moment.
    Rankings rankings() const;
    /// Replaces the rankings, except that an empty history slot keeps what it had.
    void updateRankings(Rankings latest);

    const Player player{};
    std::atomic<std::int32_t> survalmodenumberonline = 0;  ///< Players in survival matches.
    std::atomic<std::int32_t> timesmodenumberonline = 0;   ///< Players in countdown matches.

private:
    mutable std::mutex mutex_;
    Rankings rankings_;
};

}  // namespace socketplugin
