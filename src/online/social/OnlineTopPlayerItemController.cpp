/*
 * Fills one row of the ranking and counts its number from an old rank to the present one. Ranks
 * are held from 0 and shown from 1.
 */
#include "online/social/OnlineTopPlayerItemController.h"

#include <utf8cpp/utf8.h>

#include "core/util/TweenAction.h"
#include "online/social/CountryList.h"

namespace {

/// A slow frame must not skip the count.
constexpr float kLongestCountStep = 0.03f;

std::string shortened(const std::string& name, std::size_t limit) {
    // The limit counts code points, not bytes, so no character is split. Invalid bytes are
    // replaced first, because the conversion throws on them. The dots come on top: a limit of 5
    // turns Alexander into Alexa...
    const std::u32string characters = utf8::utf8to32(utf8::replace_invalid(name));
    return characters.size() > limit ? utf8::utf32to8(characters.substr(0, limit)) + "..." : name;
}

}  // namespace

void OnlineTopPlayerItemController::setValue(const FOnTopPlayer::PlayerInformation& row, int index) {
    info = row;
    showRank(info.rank);
    // Switched off before the name is set, so that tags in a player's name show as plain text.
    playerName->markup = false;
    playerName->text = shortened(info.name, maxNameSize);
    score->text = std::to_string(info.coin);
    CountryList::showFlag(*flag, info.countryCode);

    const std::size_t place = std::max(index, 0);
    // With two backgrounds and four badges, index 5 takes background 1 and badge 3.
    background->sprite = backgroundSprite[place % backgroundSprite.size()];
    const std::size_t shown = std::min(place, rankIndexs.size() - 1);
    for (std::size_t badge = 0; badge < rankIndexs.size(); ++badge)
        rankIndexs[badge]->setActive(badge == shown);
}

void OnlineTopPlayerItemController::animateRank(int rankFrom, float duration, float delay) {
    // Shows the old rank during the delay as well.
    showRank(rankFrom);
    const auto step = [this, rankFrom](float progress) {
        showRank(std::lerp(rankFrom, info.rank, progress));
    };
    callAfter(delay, [=, this] {
        TweenAction::addTweenAction(node(), step, {0, 1}, duration).ignoreTimeScale(true).clampDeltaTime =
            kLongestCountStep;
    });
}

void OnlineTopPlayerItemController::showRank(double rank) {
    // Rounds to the nearest whole: halfway from rank 4 to rank 1 is 2.5, which becomes 3.5 and
    // shows as 4.
    number->text = std::to_string(std::llrint(rank + 1));
}
