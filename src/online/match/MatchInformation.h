#pragma once

/// The tallies of one match, as this device knows them.
struct MatchInformation {
    /// In points, of which a headshot earns two.
    int playerScore = 0;
    int playerKill = 0;
    int playerHeadshot = 0;
    /// The highest that was reported, since reports may overtake each other.
    int competitorScore = 0;
    int competitorHeadshot = 0;
};

using OnlineCountdownInformation = MatchInformation;
using OnlineSurvivalInfomation = MatchInformation;
