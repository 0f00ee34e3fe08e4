/*
 * Judges one match from the scores, deaths and forfeits reported to it. No timer runs here:
 * callers pass in the time, and result works out the outcome afresh from the stored state.
 */
#include "server/match/Match.h"

#include <algorithm>

#include "net/MatchTiming.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr Milliseconds kIntroduction = socketplugin::kMatchIntroduction;
/// How long a survival player may go without a kill.
constexpr Milliseconds kKillTime = 30s;

}  // namespace

Match::Match(MatchType type, Milliseconds pairedAt, Milliseconds duration)
    : type_(type), start_(pairedAt + kIntroduction), duration_(duration) {
    // Idle time counts from the end of the introduction, so neither side can idle out before 30
    // seconds of play.
    sides_.fill({.lastKill = start_});
}

bool Match::reportScore(int side, std::int32_t total, std::int32_t order, Milliseconds now) {
    Side& scorer = sides_[side];
    // Compares orders, not arrival: after a death under order 12, a late report with order 11
    // still counts and one with 13 is refused.
    if (hasIdled(scorer, now) || (scorer.deathOrder && order > *scorer.deathOrder)) return false;
    // Totals are cumulative, so an older, smaller one changes nothing, though it is still
    // accepted.
    if (total > scorer.score) {
        scorer.score = total;
        scorer.lastKill = std::max(now, start_);
    }
    return true;
}

void Match::reportHealth(int side, double health, std::int32_t order) {
    auto& deathOrder = sides_[side].deathOrder;
    if (type_ == MatchType::Survival && health <= 0 && !deathOrder) deathOrder = order;
}

void Match::forfeit(int side) {
    if (!forfeiter_) forfeiter_ = side;
}

std::optional<Match::Result> Match::result(Milliseconds now) const {
    if (now < start_) return std::nullopt;
    // A forfeit outweighs the score, even for a side that leads.
    if (forfeiter_) return Result{otherSide(*forfeiter_)};
    if (isOver(now)) return Result{leader()};
    return std::nullopt;
}

bool Match::hasIdled(const Side& side, Milliseconds now) const {
    return type_ == MatchType::Survival && now - side.lastKill >= kKillTime;
}

bool Match::isOut(int side, Milliseconds now) const {
    return sides_[side].deathOrder || hasIdled(sides_[side], now);
}

bool Match::isOver(Milliseconds now) const {
    if (type_ == MatchType::Countdown) return now >= start_ + duration_;
    // Survival is decided once nobody who is behind, or level, can still score.
    const auto ahead = leader();
    // At 5 to 3 the match ends once the side with 3 is out; at 4 to 4 both must be out, which
    // makes a draw.
    return ahead ? isOut(otherSide(*ahead), now) : isOut(0, now) && isOut(1, now);
}

std::optional<int> Match::leader() const {
    if (score(0) == score(1)) return std::nullopt;
    return score(0) > score(1) ? 0 : 1;
}

}  // namespace server
