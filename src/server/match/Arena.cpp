/*
 * Seats two searchers of the same match type at a table, passes their reports across it and, on
 * each tick, ends the tables whose match has a result. The table list owns the matches, and the
 * seats lead from a player to a table and side. Seats hold raw pointers into that list: they
 * survive other tables coming and going, but a table may be removed only once its seats are gone.
 */
#include "server/match/Arena.h"

#include <algorithm>

#include "net/codec/Compose.h"

namespace server {
namespace {

using socketplugin::compose;
using socketplugin::GameOverKind;
using socketplugin::ServerCommand;

/// Far beyond any wallet, and small enough to double.
constexpr std::int64_t kHighestStake = 1'000'000'000'000;
constexpr float kShareAfterTax = 0.95f;

/// What the winner's game pays out, down to its rounding.
std::int64_t winningsOf(std::int64_t stake) {
    // The pot is twice the winner's own stake, whatever the other side staked: 100 makes a pot of
    // 200 and pays 190. A negative stake counts as 0 and pays nothing.
    const auto pot = static_cast<float>(2 * std::clamp<std::int64_t>(stake, 0, kHighestStake));
    return static_cast<std::int64_t>(pot * kShareAfterTax);
}

Message introduce(const Entry& entry) {
    const Profile& profile = entry.player->profile;
    return compose(ServerCommand::MatchFound, profile.country, profile.name, entry.weaponId, entry.hatId,
                   entry.winRate, entry.winStreak);
}

Message gameOver(const Match& match, Match::Result result, int side, const Player& player) {
    const std::int32_t own = match.score(side);
    const std::int32_t other = match.score(otherSide(side));
    // Scores are written from the receiver's view, own first, so the two sides get different
    // messages for the same result.
    if (!result.winner) return compose(ServerCommand::GameOver, std::uint8_t(GameOverKind::Draw), own, other);
    // The message names the winner's device, which only the winner may see.
    const std::string winner = result.winner == side ? player.device : "";
    return compose(ServerCommand::GameOver, std::uint8_t(GameOverKind::Decided), winner, own, other);
}

}  // namespace

Arena::Arena(const Clock& clock, Courier& courier, Leaderboard& leaderboard, Milliseconds countdownDuration)
    : clock_(clock), courier_(courier), leaderboard_(leaderboard), countdownDuration_(countdownDuration) {}

void Arena::search(MatchType type, Entry entry) {
    // Extracting frees the place for this type, so a third searcher waits anew instead of meeting
    // someone already paired.
    if (auto first = waiting_.extract(type)) {
        pair(type, std::move(first.mapped()), std::move(entry));
    } else {
        waiting_.emplace(type, std::move(entry));
    }
}

void Arena::pair(MatchType type, Entry first, Entry second) {
    tables_.push_back({Match(type, clock_.now(), countdownDuration_), {std::move(first), std::move(second)}});
    // The seats need the address of the table in its final place, so it is taken after the move
    // into the list.
    Table& table = tables_.back();
    for (const int side : {0, 1}) {
        const PlayerPtr& player = table.entries[side].player;
        seats_[player.get()] = {&table, side};
        courier_.send(player, Topic::Match, introduce(table.entries[otherSide(side)]));
    }
}

void Arena::stopSearching(const Player& player) {
    std::erase_if(waiting_, [&](const auto& waiting) { return waiting.second.player.get() == &player; });
}

void Arena::drop(const Player& player) {
    stopSearching(player);
    // The seat stays, so the player remains reachable when a later tick concludes the match. The
    // forfeit itself only marks the match.
    if (const Seat* seat = seatOf(player)) seat->table->match.forfeit(seat->side);
}

void Arena::withdraw(Player& player) {
    drop(player);
    // Voids the match messages already sent but not yet acknowledged, so that they are not
    // repeated into the player's next match.
    player.recall(Topic::Match);
    // Only after drop, which needs the seat to register the forfeit.
    const auto seat = seats_.extract(&player);
    if (!seat) return;

    auto& [table, side] = seat.mapped();
    // With the entry's player gone, relay and conclude pass this side over while the other plays
    // on.
    table->entries[side].player = nullptr;
    // Deserted tables go at once, so that there are never more tables than players.
    if (!table->entries[otherSide(side)].player) {
        tables_.remove_if([deserted = table](const Table& each) { return &each == deserted; });
    }
}

void Arena::reportScore(const Player& player, std::int32_t total, std::uint8_t kind, std::int32_t order) {
    const Seat* seat = seatOf(player);
    // The other side hears of a score only when the match accepts it. Health reports are passed on
    // whether or not they change the match.
    if (seat && seat->table->match.reportScore(seat->side, total, order, clock_.now())) {
        relay(player, compose(ServerCommand::EnemyScore, total, kind));
    }
}

void Arena::reportHealth(const Player& player, double health, std::uint8_t cause, std::int32_t order) {
    if (const Seat* seat = seatOf(player)) seat->table->match.reportHealth(seat->side, health, order);
    relay(player, compose(ServerCommand::EnemyBeHit, health, cause));
}

void Arena::relay(const Player& sender, Message message) {
    const Seat* seat = seatOf(sender);
    if (!seat) return;
    if (const PlayerPtr& competitor = seat->table->entries[otherSide(seat->side)].player) {
        courier_.send(competitor, Topic::Match, std::move(message));
    }
}

void Arena::tick() {
    tables_.remove_if([this, now = clock_.now()](const Table& table) {
        const auto result = table.match.result(now);
        // Takes the players' seats away while the table still exists; returning true then frees
        // it.
        if (result) conclude(table, *result);
        return result.has_value();
    });
}

void Arena::conclude(const Table& table, Match::Result result) {
    // Winnings are booked before the messages below, so both players receive a ranking that
    // includes them. The winner may be absent: if one side drops out and the other then withdraws,
    // the latter wins but is credited nothing.
    if (result.winner) {
        const Entry& winner = table.entries[*result.winner];
        const std::int64_t coins = winningsOf(winner.stake);
        if (winner.player && coins > 0) leaderboard_.addWinnings(*winner.player, coins);
    }
    for (const int side : {0, 1}) {
        const PlayerPtr& player = table.entries[side].player;
        if (!player) continue;
        seats_.erase(player.get());
        courier_.send(player, Topic::Match, gameOver(table.match, result, side, *player));
        // Back in the lobby a client does not log in again, and shows the ranking it heard last.
        courier_.send(player, Topic::Lobby, leaderboard_.rankingFor(*player));
    }
}

std::int32_t Arena::playerCount(MatchType type) const {
    // Counts seated players, not tables, so a match that one side has withdrawn from adds 1. At
    // most one more is waiting.
    const auto playing =
        std::ranges::count(seats_, type, [](const auto& seat) { return seat.second.table->match.type(); });
    return static_cast<std::int32_t>(playing + waiting_.count(type));
}

const Arena::Seat* Arena::seatOf(const Player& player) const {
    const auto found = seats_.find(&player);
    return found == seats_.end() ? nullptr : &found->second;
}

}  // namespace server
