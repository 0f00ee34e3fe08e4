/*
 * Keeps each leaderboard as text under its own preference key. Reporting a score loads the list,
 * inserts the score, cuts the list and stores it again, while showing it only loads.
 */
#include "app/standins/StandInGameServices.h"

#include <algorithm>
#include <sstream>

#include "content/popups/Leaderboard.h"
#include "core/prefs/DayStamp.h"
#include "core/util/UniGOFunc.h"
#include "engine/storage/PreferenceStore.h"

namespace {

using Entries = std::vector<Leaderboard::Entry>;

constexpr std::size_t kScoresKept = 10;

/// Holds a line for each entry, the best first: the score, a space and the day.
std::string keyOf(const std::string& leaderboardId) {
    return "Leaderboard" + leaderboardId;
}

Entries loadEntries(const std::string& leaderboardId) {
    std::istringstream text(prefs().getString(keyOf(leaderboardId)));
    Entries entries;
    // Reading stops at the first entry that does not parse, and the entries before it are kept.
    for (Leaderboard::Entry entry; text >> entry.score >> entry.day;) entries.push_back(entry);
    return entries;
}

bool storeEntries(const std::string& leaderboardId, const Entries& entries) {
    std::string text;
    for (const auto& [score, day] : entries) text += fmt::format("{} {}\n", score, day);
    prefs().setString(keyOf(leaderboardId), text);
    return prefs().save();
}

}  // namespace

void StandInGameServices::signIn(SignIn /*how*/, Result onResult) {
    signedIn_ = true;
    onResult(true);
}

void StandInGameServices::showLeaderboard(const std::string& leaderboardId) {
    UniGOFunc::InstantiatePopup<Leaderboard>(Leaderboard::kTemplate).list(loadEntries(leaderboardId));
}

void StandInGameServices::reportScore(const std::string& leaderboardId, std::int64_t score, Result onResult) {
    Entries entries = loadEntries(leaderboardId);
    entries.push_back({score, DayStamp::today()});
    // The new entry was appended last and the sort is stable, so on a tie the older one ranks
    // first. If ten are kept and the lowest is 50, another 50 comes eleventh and is cut.
    std::ranges::stable_sort(entries, std::greater(), &Leaderboard::Entry::score);
    // The minimum keeps resize from padding a short list with blank entries.
    entries.resize(std::min(entries.size(), kScoresKept));
    onResult(storeEntries(leaderboardId, entries));
}
