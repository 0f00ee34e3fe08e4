/*
 * Builds the popup with the ladder of daily rewards. addCard works out where a day's card stands,
 * addDay adds its label, tick, veil and celebration, and the builder collects the resulting cells
 * in the controller. Day indices start at 0 and double as indices into the ladder; the names and
 * labels shown are one higher.
 */
#include "content/kit/Kit.h"
#include "content/kit/Rewards.h"
#include "content/popups/Popups.h"
#include "core/scene/GameLanguage.h"
#include "menus/rewards/DailyRewardController.h"

namespace {

constexpr Vec2 kPanelSize{640, 372};
constexpr int kColumns = 3;
constexpr Vec2 kDaySize{134, 112};
constexpr Vec2 kDayPitch = kDaySize + Vec2{theme::kCardGap, theme::kCardGap};
// As tall as two ordinary cards and the gap between them: one card plus one pitch.
constexpr Vec2 kLastDaySize{152, kDaySize.y + kDayPitch.y};
constexpr Vec2 kWeekSize{kColumns * kDayPitch.x + kLastDaySize.x, kLastDaySize.y};

/// Two rows of days, and the last and richest as tall as both beside them.
Node& addCard(Node& week, int day) {
    const auto& ladder = DailyRewardController::kLadder;
    const bool last = day == std::ssize(ladder) - 1;
    const Vec2 size = last ? kLastDaySize : kDaySize;
    // Columns and rows count from 0, and y falls downward. Index 4 gives 4 % 3 = 1 and 4 / 3 = 1,
    // the middle of the second row. The last day skips this and takes column 3, row 0, to the
    // right of the grid.
    const Vec2 corner{kDayPitch.x * static_cast<float>(last ? kColumns : day % kColumns),
                      -kDayPitch.y * static_cast<float>(last ? 0 : day / kColumns)};
    // The corner is the card's top left, while the pin places its centre, hence the shift by half
    // its size.
    return kit::rewardCard(week, fmt::format("Day{}", day + 1), ladder[day], size)
        .pinned(anchor::kTopLeft, corner + Vec2{size.x / 2, -size.y / 2});
}

DailyRewardItemController& addDay(Node& week, int day) {
    Node& card = kit::popIn(addCard(week, day), day);
    const kit::Words label = kit::raw(GameLanguage::format("DailyRewardDay", day + 1));
    auto& cell = card.add<DailyRewardItemController>();
    cell.dayText = kit::text(card.child("Header"), "Text", label, kit::inked(kit::kBodySize));
    cell.tick = kit::spotlight(card, "Tick", label);
    cell.collected = kit::collectedVeil(card);
    // The day is captured by value, because the handler runs long after the building loop has
    // ended.
    cell.onGranted.wire(
        card, [day](const Node& over) { kit::celebrate(over, DailyRewardController::kLadder[day]); });
    return cell;
}

}  // namespace

void buildDailyReward(Node& root) {
    auto [popup, body] = kit::popup(root, "DailyRewardTitle", kPanelSize, kit::AfterHiding::Destroy);
    kit::walletCounters(root, kit::CounterUse::Shows);
    auto& daily = root.add<DailyRewardController>();
    daily.popup = popup;

    Node& well = kit::box(body, "Well", kit::kWellBox).stretched(0, 0, 0, kit::kButtonHeight + 10);
    Node& week = well.addChild("Week").sized(kWeekSize);
    // Items are added in ladder order, so that an item's position in the list is its day's index.
    for (int day = 0; day < std::ssize(daily.kLadder); ++day) daily.items.emplace_back(addDay(week, day));

    kit::claimButtons(body, daily, "DailyRewardVideo", "DailyRewardDone");
    kit::closable(popup);
}
