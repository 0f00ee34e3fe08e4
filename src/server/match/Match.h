#pragma once

#include <array>
#include <optional>

#include "net/Commands.h"
#include "server/Clock.h"

namespace server {

using socketplugin::MatchType;

/// The rules of one match between the sides 0 and 1.
///
/// A report carries its ack id as `order`, since the network does not keep reports in the order they were
/// made.
class Match {
public:
    struct Result {
        std::optional<int> winner;  ///< None for a draw.
    };

    /// `duration` is that of a countdown, without its introduction.
    Match(MatchType type, Milliseconds pairedAt, Milliseconds duration);

    /// False when the side was out by then, and the kill does not count.
    bool reportScore(int side, std::int32_t total, std::int32_t order, Milliseconds now);
    void reportHealth(int side, double health, std::int32_t order);
    /// The first side to forfeit loses.
    void forfeit(int side);

    MatchType type() const { return type_; }
    std::int32_t score(int side) const { return sides_[side].score; }
    /// Nothing while the match goes on. No match ends during its introduction: a client listens for the
    /// result only once its match scene is up.
    std::optional<Result> result(Milliseconds now) const;

private:
    struct Side {
        std::int32_t score = 0;
        Milliseconds lastKill;
        std::optional<std::int32_t> deathOrder;
    };

    bool hasIdled(const Side& side, Milliseconds now) const;
    bool isOut(int side, Milliseconds now) const;
    bool isOver(Milliseconds now) const;
    std::optional<int> leader() const;

    MatchType type_;
    Milliseconds start_;  ///< The end of the introduction.
    Milliseconds duration_;
    std::array<Side, 2> sides_;
    std::optional<int> forfeiter_;
};

constexpr int otherSide(int side) {
    return 1 - side;
}

}  // namespace server
