/*
 * Builds the single rows of the ranking's pages and hands their flag, name and score to the
 * controllers that fill them in. Today's row is a template with stacked badges, since its rank can
 * change, while the rows of the other two pages have a fixed place and get their medal or number
 * right away. The flag, name and score are laid out by one helper for today and yesterday; the
 * frame of a top five row is shared by yesterday and the rewards.
 */
#include "content/screens/lobby/RankingRows.h"

#include "content/kit/Kit.h"
#include "core/achievements/ArchievementInterface.h"
#include "core/catalogue/ShopChestList.h"
#include "online/social/OnlineTopPlayerItemController.h"
#include "online/social/TopYesterdayController.h"

namespace lobby {
namespace {

constexpr Vec2 kRowSize{308, 34};
constexpr Vec2 kTopFiveRowSize{318, 44};
// Rows 44 high at this pitch leave 5 between them. Centres run from -31 for place 0 to -31 - 4 *
// 49 = -227 for place 4.
constexpr float kTopFivePitch = 49;
constexpr int kLongestName = 16;

/// Gold, silver, bronze, and the rest.
constexpr std::array<BoxStyle, 4> kBadges{{
    {kit::Primary.top, kit::Primary.bottom, kInfinity},
    {Color::hex(0xEEF3FF), Color::hex(0x9AA8CC), kInfinity},
    {Color::hex(0xF2AE72), theme::kWood, kInfinity},
    {theme::kWell, theme::kWell, kInfinity},
}};

/// What a row says of a player.
struct Entry {
    // References into the row's own nodes, meant to be passed on to a controller at once; they are
    // valid only while the row exists.
    Image& flag;
    Text& name;
    Text& score;
};

Entry addEntry(Node& row, Color nameColor) {
    // A country that is not known keeps the globe.
    const auto flag = kit::icon(row, "Flag", "icon-globe", 26).pinned(anchor::kLeft, {58, 0});
    const auto name = kit::text(row, "Name", kit::raw("-"), kit::plain(14, anchor::kLeft), nameColor)
                          .stretched(78, 2, 92, 2);
    // Lets a long name shrink to fit, from size 14 down to 9.8 at the least.
    name->style.smallestScale = 0.7f;
    const auto score = kit::text(row, "Score", kit::raw("-"), kit::plain(14, anchor::kRight), theme::kCoin)
                           .pinned(anchor::kRight, {-29, 0})
                           .sized({60, 24});
    kit::icon(row, "Coin", "icon-coin", 20).pinned(anchor::kRight, {-16, 0});
    return {*flag, *name, *score};
}

Node& addTopFiveRow(Node& page, int place) {
    constexpr int kMedals = 3;
    const std::string number = std::to_string(place + 1);
    Node& slot = page.addChild("Place" + number)
                     .pinned(anchor::kTop, {0, -31 - kTopFivePitch * static_cast<float>(place)})
                     .sized(kTopFiveRowSize);
    Node& row = kit::popIn(kit::box(slot, "Card", {theme::kCard, theme::kCard, 10}).stretched(), place);
    Node& badge = row.addChild("Badge").pinned(anchor::kLeft, {23, 0});
    // Places 0 to 2 use the pictures icon-medal-1 to icon-medal-3. Places 3 and 4 show their
    // number, 4 or 5, on a disc in the last badge style.
    if (place < kMedals) {
        kit::icon(badge, "Medal", "icon-medal-" + number, 38);
    } else {
        kit::text(kit::box(badge, "Disc", kBadges.back()).sized({28, 28}), "Number", kit::raw(number),
                  kit::inked(14));
    }
    return row;
}

}  // namespace

OnlineTopPlayerItemController& addTodayRow(Node& list, bool own) {
    Node& row = list.addChild(own ? "Own" : "Other").pinned(anchor::kTop, {-4, 0}).sized(kRowSize);
    row.drawOrder = own ? 1 : 0;  // It passes over the others.
    auto& item = row.add<OnlineTopPlayerItemController>();
    item.background = row.add<Image>();
    // The player's own row has a single background, the others a light and a dark one to choose
    // from.
    item.backgroundSprite =
        own ? std::vector<Sprite>{"row-own"} : std::vector<Sprite>{"row-light", "row-dark"};
    item.maxNameSize = kLongestName;

    // The four badges fill the same spot, one over the other, in the order of kBadges: index 0 is
    // gold and index 3 the one for the rest. The controller receives them in that order, so the
    // table must not be reordered alone.
    Node& place = row.addChild("Place").pinned(anchor::kLeft, {22, 0}).sized({34, 26});
    for (const BoxStyle& style : kBadges)
        item.rankIndexs.emplace_back(kit::box(place, "Badge", style).stretched());
    item.number = kit::text(place, "Number", {}, kit::inked(14)).stretched(2, 0, 2, 0);

    const Entry entry = addEntry(row, own ? theme::kWhite : theme::kCream);
    item.flag = entry.flag;
    item.playerName = entry.name;
    item.score = entry.score;
    return item;
}

TopYesterdayItemController& addYesterdayRow(Node& page, int place) {
    Node& row = addTopFiveRow(page, place);
    const Entry entry = addEntry(row, theme::kCream);
    auto& item = row.add<TopYesterdayItemController>();
    item.flag = entry.flag;
    item.recorderName = entry.name;
    item.score = entry.score;
    return item;
}

Text& addRewardRow(Node& page, int place) {
    // From the row's right edge: where the words end with a chest, and where their amount of coins does.
    constexpr float kChestEnd = -58;
    constexpr float kCoinsEnd = -124;

    Node& row = addTopFiveRow(page, place);
    // Rewards are named from 1, so place 0 loads OnlineTopAchievement1.
    const auto reward = ArchievementInterface::load(fmt::format("OnlineTopAchievement{}", place + 1));
    // Sits 16 to the right of where the amount ends, at -108 from the row's edge, whether or not
    // there is a chest.
    kit::icon(row, "Coin", "icon-coin", 24).pinned(anchor::kRight, {kCoinsEnd + 16, 0});
    // The chest is looked up only when the reward gives one. Its words then run on past the coin
    // and end at -58 instead of -124.
    if (reward->givesChest()) {
        kit::icon(row, "Chest", ShopChestList::chests().at(reward->chestID).getImage(), 46)
            .pinned(anchor::kRight, {kChestEnd / 2, 2});
    }
    // Stays empty here; the caller passes it to the controller that names the reward.
    return *kit::text(row, "Reward", {}, kit::plain(16, anchor::kRight), theme::kCream)
                .pinned(anchor::kRight, {reward->givesChest() ? kChestEnd : kCoinsEnd, 0});
}

}  // namespace lobby
