/*
 * Keeps a daily ranking of coins in memory, best first, and stores it as one JSON document in the
 * data folder. Winnings lift a player's row in today's list. When turnTo is given a later date,
 * that list is cut down to yesterday's best and each of them is queued a reward, which waits to be
 * marked as told. Changes only raise a flag, so nothing is written until saveIfChanged is called.
 */
#include "server/lobby/Leaderboard.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "net/codec/Compose.h"
#include "net/dispatch/LobbyState.h"

namespace server {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Profile, name, country)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Leaderboard::Row, key, profile, coins)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Leaderboard::Reward, key, rank)

namespace {

using socketplugin::kHistorySlots;
using socketplugin::Message;
using socketplugin::writeFields;

constexpr const char* kFileName = "ranking.json";
constexpr std::size_t kRowsShown = 20;
constexpr std::size_t kMostRows = 4096;
constexpr std::size_t kMostUntoldRewards = 1024;

/// Writes a row behind its first field: its rank, or the mark that it is present.
template <class Lead>
void writeRow(Message& message, Lead lead, const Leaderboard::Row& row) {
    writeFields(message, lead, row.profile.name, row.profile.country, row.coins);
}

}  // namespace

// Text that does not parse or lacks a field is set aside, and the ranking starts empty with the
// day at the epoch. The first turnTo with a present-day date then closes an empty day.
Leaderboard::Leaderboard(const DataFolder& data) : data_(data) {
    try {
        if (const auto text = data.load(kFileName)) load(*text);
    } catch (const nlohmann::json::exception&) {
        data.setAside(kFileName);
    }
}

void Leaderboard::addWinnings(const Player& player, std::int64_t coins) {
    Row row{player.key, player.profile, coins};
    if (const auto old = std::ranges::find(today_, player.key, &Row::key); old != today_.end()) {
        // Cuts the old coins to the room the new ones leave, so the sum stops at the int64 maximum
        // instead of overflowing. This relies on coins not being negative.
        row.coins += std::min(old->coins, std::numeric_limits<std::int64_t>::max() - coins);
        today_.erase(old);
    }
    // The search needs a sorted list and lands behind equal rows: among 50, 30, 30 and 10, a new
    // 30 goes to index 3.
    today_.insert(std::ranges::upper_bound(today_, row.coins, std::greater(), &Row::coins), row);
    if (today_.size() > kMostRows) today_.pop_back();
    changed_ = true;
}

void Leaderboard::updateProfile(const Player& player) {
    const auto row = std::ranges::find(today_, player.key, &Row::key);
    if (row == today_.end() || row->profile == player.profile) return;
    row->profile = player.profile;
    changed_ = true;
}

std::optional<Profile> Leaderboard::profileOf(const Player& player) const {
    const auto row = std::ranges::find(today_, player.key, &Row::key);
    return row == today_.end() ? std::nullopt : std::optional(row->profile);
}

Message Leaderboard::rankingFor(const Player& player) const {
    Message message(socketplugin::ServerCommand::Ranking);
    for (std::size_t slot = 0; slot < kHistorySlots; ++slot) {
        if (slot < yesterday_.size()) {
            writeRow(message, std::uint8_t{1}, yesterday_[slot]);
        } else {
            writeFields(message, std::uint8_t{0});
        }
    }

    // Who has won nothing today comes right behind all who have.
    const auto own = std::ranges::find(today_, player.key, &Row::key);
    // With 7 rows, a player without one gets rank 7 and the message announces 8 rows. With 30
    // rows, the player ranked 25 follows the top 20 as the 21st row, still under rank 25.
    const auto ownRank = static_cast<std::int32_t>(own - today_.begin());
    const auto top = static_cast<std::int32_t>(std::min(today_.size(), kRowsShown));
    const bool isBelowTop = ownRank >= top;
    writeFields(message, ownRank, isBelowTop ? top + 1 : top);
    for (std::int32_t rank = 0; rank < top; ++rank) writeRow(message, rank, today_[rank]);
    if (isBelowTop) writeRow(message, ownRank, own == today_.end() ? Row{player.key, player.profile} : *own);
    return message;
}

bool Leaderboard::turnTo(std::chrono::local_days today) {
    if (today == day_) return false;
    // The stored day moves even when the clock was set back, so the next change of date is counted
    // from the corrected one.
    const std::chrono::days elapsed = today - std::exchange(day_, today);
    changed_ = true;
    if (elapsed.count() < 0) return false;  // The clock was set back: the day goes on.

    yesterday_ = std::exchange(today_, {});
    yesterday_.resize(std::min(yesterday_.size(), kHistorySlots));
    for (std::uint8_t rank = 0; const Row& row : yesterday_) untold_.push_back({row.key, rank++});
    if (untold_.size() > kMostUntoldRewards)
        untold_.erase(untold_.begin(), untold_.end() - kMostUntoldRewards);
    // Comes after the rewards are queued: a list from two days ago is no longer shown as
    // yesterday's, yet its winners still hear of their ranks.
    if (elapsed.count() > 1) yesterday_.clear();  // The server was off all of yesterday.
    return true;
}

std::optional<std::uint8_t> Leaderboard::untoldReward(const Player& player) const {
    // Rewards are appended as days close, so the first match is the oldest, and markRewardTold
    // removes that same one.
    const auto reward = std::ranges::find(untold_, player.key, &Reward::key);
    return reward == untold_.end() ? std::nullopt : std::optional(reward->rank);
}

void Leaderboard::markRewardTold(const Player& player) {
    const auto reward = std::ranges::find(untold_, player.key, &Reward::key);
    if (reward == untold_.end()) return;
    untold_.erase(reward);
    changed_ = true;
}

void Leaderboard::saveIfChanged() {
    if (!std::exchange(changed_, false)) return;
    const nlohmann::json saved{{"day", day_.time_since_epoch().count()},
                               {"today", today_},
                               {"yesterday", yesterday_},
                               {"untold", untold_}};
    data_.save(kFileName, saved.dump());
}

void Leaderboard::load(const std::string& text) {
    const auto saved = nlohmann::json::parse(text);
    const std::chrono::local_days day{std::chrono::days(saved.at("day").get<std::int32_t>())};
    // All or nothing: no member changes before everything has been read.
    std::tie(day_, today_, yesterday_, untold_) = std::tuple(day, saved.at("today").get<std::vector<Row>>(),
                                                             saved.at("yesterday").get<std::vector<Row>>(),
                                                             saved.at("untold").get<std::vector<Reward>>());
}

}  // namespace server
