/*
 * Fills a match header in its first frame: the player's side from the login information and
 * `FOnUsername`, the competitor's from the pairing, which must therefore exist by then. After that
 * only the scores change through this class; `MatchCommunicate` drives the health bars and effects
 * directly.
 */
#include "online/match/CountdownScoreViewController.h"

#include "core/catalogue/ShopArmorList.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Resources.h"
#include "menus/selection/OnlineCharacterSkeletonAvatarController.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/lobby/OnlineLoginUIController.h"
#include "online/social/CountryList.h"
#include "online/social/FOnUsername.h"

namespace {

// The competitor's index comes from another device and may lie outside this catalogue. With 10
// armors, 0 to 9 pass, while -1 and 10 become 0.
int knownCharacter(int index) {
    return index >= 0 && index < std::ssize(ShopArmorList::armors()) ? index : 0;
}

void showAvatar(Node& frame, int character) {
    instantiate(OnlineCharacterSkeletonAvatarController::templateName(character), &frame);
}

}  // namespace

int CountdownScoreViewController::playerCharacter() {
    return knownCharacter(OnlineLoginUIController::loginInformation.hatID);
}

int CountdownScoreViewController::competitorCharacter() {
    return knownCharacter(OnlineLoadingCommunicate::pairedInformation.value().hatID);
}

void CountdownScoreViewController::firstFrame() {
    const auto& competitor = OnlineLoadingCommunicate::pairedInformation.value();
    showAvatar(*PlayerOnlineAvatar, playerCharacter());
    showAvatar(*CompetitorOnlineAvatar, competitorCharacter());
    playerName->text = FOnUsername::getUsername();
    competitorName->text = competitor.name;
    CountryList::showFlag(*playerFlag, FOnUsername::countryID());
    CountryList::showFlag(*competitorFlag, competitor.countryCode);
}

// Takes the new total, not the points to add.
void CountdownScoreViewController::setPlayerScore(int score) {
    playerScore->text = std::to_string(score);
}

void CountdownScoreViewController::setCompetitorScore(int score) {
    competitorScore->text = std::to_string(score);
}
