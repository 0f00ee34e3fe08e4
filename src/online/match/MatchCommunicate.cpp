/*
 * Carries a match between the scene and the server. In the first frame the mode's subclass
 * registers the handlers and receives `senders_`, through which the player's events then go out.
 * The handlers bring in the competitor's reports, which update the header and the scene's tallies,
 * and finally the result, which settles coins and achievements before the scene opens its result
 * panel.
 */
#include "online/match/MatchCommunicate.h"

#include "core/achievements/ArchievementList.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/match/CountdownScoreViewController.h"
#include "online/match/MatchSceneController.h"

namespace {

using GameOverType = OnlineCommunicateGameplayController::GameOverType;

// These values travel as the `scoreID` of a report and are compared again in
// `competitorTotalScore`, so both devices must agree on them.
constexpr std::uint8_t kPlainKill = 0;
constexpr std::uint8_t kHeadshotKill = 1;

void showHealth(ScoreViewHealthController& bar, ScoreViewEffectController& effects, float health) {
    bar.setHealth(health);
    if (health <= 0) effects.triggerDie();
}

/// An unknown item shows nothing.
void showItem(ScoreViewEffectController& effects, OnlineItemType item) {
    // There is no default case because `competitorItem` casts a received byte to the enum, and a
    // value outside these four has to pass through without effect.
    switch (item) {
        case OnlineItemType::health: return effects.triggerHealth();
        case OnlineItemType::superArrow: return effects.triggerSuperdamage();
        case OnlineItemType::shield: return effects.triggerShield();
        case OnlineItemType::freeze: return effects.triggerFreeze();
    }
}

}  // namespace

void MatchCommunicate::firstFrame() {
    instance = this;
    // The handlers hold a bare `this` and must not run once the component is gone; `whenDestroyed`
    // ends the listening through `playerExit`.
    startGame({.onStart = [this](MatchFacade::StartInformation info) { startInformation = info; },
               .competitorTotalScore = std::bind_front(&MatchCommunicate::competitorTotalScore, this),
               .competitorHealth = std::bind_front(&MatchCommunicate::competitorHealth, this),
               .competitorItem = std::bind_front(&MatchCommunicate::competitorItem, this),
               .onFinish = std::bind_front(&MatchCommunicate::finish, this)},
              senders_);
}

// Sends the running total, so a later report makes up for an earlier one. The scene has already
// put the score into the header.
void MatchCommunicate::playerTotalScore(int score, bool headshot) {
    senders_.playerTotalScore({score, headshot ? kHeadshotKill : kPlainKill});
}

void MatchCommunicate::playerHealth(float health, std::uint8_t healthChangeType) {
    senders_.playerHealth({health, healthChangeType});
    showHealth(*header().playerHealth, *header().playerEffects, health);
}

void MatchCommunicate::playerItem(OnlineItemType itemID, float health) {
    senders_.playerItem({static_cast<std::uint8_t>(itemID), health});
    showItem(*header().playerEffects, itemID);
}

void MatchCommunicate::competitorTotalScore(MatchFacade::PlayerAddScoreInformation report) {
    MatchInformation& tallies = scene->information;
    // Totals only grow, so after 5 a late report of 3 leaves 5. Its headshot still counts below,
    // since a report stands for one kill.
    tallies.competitorScore = std::max(tallies.competitorScore, report.score);
    if (report.scoreID == kHeadshotKill) ++tallies.competitorHeadshot;
    header().setCompetitorScore(tallies.competitorScore);
}

void MatchCommunicate::competitorHealth(MatchFacade::PlayerHealthInformation report) {
    showHealth(*header().competitorHealth, *header().competitorEffects, report.currentHealth);
}

void MatchCommunicate::competitorItem(MatchFacade::PlayerItemInformation report) {
    // The bar is set directly, not through `showHealth`, so an item report plays no death effect.
    header().competitorHealth->setHealth(report.health);
    showItem(*header().competitorEffects, OnlineItemType{report.itemID});
}

void MatchCommunicate::finish(MatchFacade::FinishInformation info) {
    ArchievementList& achievements = ArchievementList::instance();
    achievements.addPlayMultiplayerModeAchievement(1);
    // A lost or unavailable match pays nothing here.
    if (info.gameOverType.Type == GameOverType::win) {
        OnlineLoadingCommunicate::rewardCoin();
        achievements.addWinMultiplayerModeAchievement(1);
        countWin();
    } else if (info.gameOverType.Type == GameOverType::draw) {
        OnlineLoadingCommunicate::refundCoin();
    }
    // The all-in achievement depends on the stake alone, whatever the result.
    if (OnlineLoadingCommunicate::betCoin >= OnlineLoadingCommunicate::kLeastAllIn)
        achievements.addOnlinePlayAllinAchievement(1);
    // Comes last because it opens the panel, which expects the stake to be settled.
    scene->gameOver(info);
}

CountdownScoreViewController& MatchCommunicate::header() const {
    return *scene->scoreView;
}

void OnlineCountdownCommunicate::startGame(const MatchFacade::Handlers& handlers,
                                           MatchFacade::Senders& senders) {
    FOnCountdown::StartGame(this, handlers, senders);
}

// Comes on top of the multiplayer win that `finish` has just counted, so one win advances two
// achievements.
void OnlineCountdownCommunicate::countWin() const {
    ArchievementList::instance().addWinCountdownAchievement(1);
}

void OnlineSurvivalCommunicate::startGame(const MatchFacade::Handlers& handlers,
                                          MatchFacade::Senders& senders) {
    FOnSurvival::StartGame(this, handlers, senders);
}

void OnlineSurvivalCommunicate::countWin() const {
    ArchievementList::instance().addWinSurvivalAchievement(1);
}
