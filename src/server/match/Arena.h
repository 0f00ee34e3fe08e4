#pragma once

#include <list>
#include <map>

#include "server/lobby/Leaderboard.h"
#include "server/match/Match.h"
#include "server/transport/Courier.h"

namespace server {

/// What a player brings to a search. The server keeps no wallets: each player plays for their own stake.
struct Entry {
    PlayerPtr player;
    std::int64_t stake = 0;
    std::int32_t weaponId = 0;
    std::int32_t hatId = 0;
    std::int32_t winRate = 0;
    std::int32_t winStreak = 0;
};

/// Pairs searching players, relays their reports to each other and announces the results.
class Arena {
public:
    Arena(const Clock& clock, Courier& courier, Leaderboard& leaderboard, Milliseconds countdownDuration);

    /// The player must be neither searching nor playing.
    void search(MatchType type, Entry entry);
    void stopSearching(const Player& player);
    /// The player has moved on: their search ends, their match is forfeit, and they hear no more of it, lest
    /// it be taken for news of the next one.
    void withdraw(Player& player);
    /// The player has fallen silent: the same, except that they are sent the result in case they come back.
    void drop(const Player& player);

    // Reports from a player who is not in a match, such as those that trail a finished one, are ignored.
    void reportScore(const Player& player, std::int32_t total, std::uint8_t kind, std::int32_t order);
    void reportHealth(const Player& player, double health, std::uint8_t cause, std::int32_t order);
    void relay(const Player& sender, Message message);

    /// Ends the matches that are decided.
    void tick();
    /// How many are searching for or playing this kind of match.
    std::int32_t playerCount(MatchType type) const;

private:
    struct Table {
        Match match;
        std::array<Entry, 2> entries;  ///< One who has withdrawn has no `player`.
    };

    struct Seat {
        Table* table;
        int side;
    };

    void pair(MatchType type, Entry first, Entry second);
    const Seat* seatOf(const Player& player) const;
    void conclude(const Table& table, Match::Result result);

    const Clock& clock_;
    Courier& courier_;
    Leaderboard& leaderboard_;
    Milliseconds countdownDuration_;
    std::map<MatchType, Entry> waiting_;  ///< A second searcher is paired at once, so no queue forms.
    std::list<Table> tables_;
    std::map<const Player*, Seat> seats_;
};

}  // namespace server
