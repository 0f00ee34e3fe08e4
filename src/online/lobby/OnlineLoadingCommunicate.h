#pragma once

#include <optional>

#include "engine/base/PerRun.h"
#include "online/protocol/FOnFindCompetitor.h"

/// The search for a competitor, and the money of the match that follows. The component searches from its
/// first frame on; once paired it takes the stake and loads the match. It needs a node of its own, which it
/// moves to the top of the scene and in the end destroys. The statics last for the run.
class OnlineLoadingCommunicate : public Component {
public:
    /// The two stakes: a fixed one, or all the coins of a player who has at least so many.
    static constexpr std::int64_t kSingleStake = 1000;
    static constexpr std::int64_t kLeastAllIn = 5000;
    /// The seconds that the server allows for loading a match.
    static constexpr float loadSceneDelayStandardTime = 0.2f;

    static inline PerRun<MatchType> mode = MatchType::Survival;
    static inline PerRun<std::int64_t> betCoin = 0;
    /// The competitor of the latest pairing.
    static inline PerRun<std::optional<FOnFindCompetitor::PairedInformation>> pairedInformation;
    /// What the latest search offered.
    static inline PerRun<FOnFindCompetitor::FindCompetitorInformation> playerInfo;
    static inline Ref<OnlineLoadingCommunicate> i;

    /// Pay out a win and a draw. Only the first of them after a search pays.
    static void rewardCoin();
    static void refundCoin();
    /// What is left of an amount after the house's share.
    static std::int64_t taxedCoin(std::int64_t amount);

    /// Gives up the search, if it is still on.
    void cancelFind();

private:
    void firstFrame() override;
    void whenDestroyed() override { runOnce(release_); }

    void onPaired(const FOnFindCompetitor::PairedInformation& competitor);
    static void payOut(std::int64_t amount);

    static inline PerRun<bool> rewarded = false;

    std::function<void()> _cancelFind;
    Release release_;
};
