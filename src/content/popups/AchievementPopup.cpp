/*
 * Builds the popup that lists the achievements, and equips buttons that open it. The list gets a
 * single row, switched off, whose parts carry names and whose item controller handles the claim.
 * The controller on the root receives the scroll list and its surroundings, and closing goes
 * through it too. Texts that depend on an achievement are left empty here.
 */
#include "content/popups/AchievementPopup.h"

#include "content/kit/Kit.h"
#include "content/popups/Popups.h"
#include "core/achievements/AchievementButtonController.h"
#include "core/achievements/AchievementItemController.h"
#include "core/achievements/ArchievementController.h"
#include "core/scene/SoundController.h"

namespace {

constexpr Vec2 kPanelSize{660, 376};
constexpr Vec2 kRowSize{598, 62};
constexpr float kRowGap = 7;
constexpr float kHintHeight = 18;
constexpr float kScrollBarLength = 270;

/// Where the columns of a row start, from its left edge.
constexpr float kGoalColumn = 68;
constexpr float kRewardColumn = 358;
constexpr Vec2 kBarSize{200, 14};
constexpr Vec2 kClaimSize{104, 44};

// A type without a case of its own gets the leaderboard. The two values after `kOnlineTop` are
// taken by the second and third medal, so no other case here may have them.
Sprite emblemOf(int type) {
    using List = ArchievementList;
    switch (type) {
        case List::kKillEnemy: return "icon-skull";
        case List::kHeadshot: return "rookie-head-ko";
        case List::kHighScore: return "icon-star";
        case List::kUseItem: return "icon-health";
        case List::kPlayTwoPlayer: return "icon-gamepad";
        case List::kWeaponKill: return "icon-weapons";
        case List::kOnlineTop: return "icon-medal-1";
        case List::kOnlineTop + 1: return "icon-medal-2";
        case List::kOnlineTop + 2: return "icon-medal-3";
        case List::kPlayOnline: return "icon-globe";
        case List::kWinOnline: return "icon-trophy";
        case List::kWinCountdown: return "icon-hourglass";
        case List::kWinSurvival: return "icon-swords";
        case List::kPlayAllIn: return "icon-coins";
        default: return "icon-leaderboard";
    }
}

/// Pictures what the achievement of its row counts.
class Emblem : public Component {
    // The picture is chosen when the row is enabled, not when it is built, so the item must have
    // its entry before that. The emblem must also sit somewhere beneath an
    // `AchievementItemController`, as the result of the search is used unchecked.
    void whenEnabled() override {
        get<Image>().sprite = emblemOf(node().findAbove<AchievementItemController>()->entry().type);
    }
};

void addGoal(Node& row) {
    Node& socket = kit::box(row, "Socket", kit::kRowBox).pinned(anchor::kLeft, {33, 0}).sized({48, 48});
    kit::icon(socket, "Emblem", {}, 40).node().add<Emblem>();
    kit::box(row, "OrderDisc", kit::kPillBox).pinned(anchor::kLeft, {13, 19}).sized({18, 18});
    kit::text(row, "Order", {}, kit::plain(10), theme::kMuted).pinned(anchor::kLeft, {13, 19});

    kit::text(row, "Description", {}, kit::inked(kit::kBodySize, anchor::kLeft))
        .pinned(anchor::kLeft, {kGoalColumn, 12})
        .sized({kRewardColumn - kGoalColumn - 8, 22});

    // The bar is a child of the count, so both move and hide together. The count stands 208 to the
    // right of the goal column, and the bar goes back by the same 208 to start exactly at the
    // column.
    constexpr float kBarToCount = kBarSize.x + 8;
    Node& count = kit::text(row, "Count", {}, kit::plain(14, anchor::kLeft), theme::kCream)
                      .pinned(anchor::kLeft, {kGoalColumn + kBarToCount, -13});
    kit::bar(count, "Process", kBarSize).groove.pivoted(anchor::kLeft).at({-kBarToCount, 0});
}

void addReward(AchievementItemController& item) {
    Node& row = item.node();
    kit::icon(row, "CoinIcon", "icon-coin", 28).pinned(anchor::kLeft, {kRewardColumn + 12, 0});
    kit::text(row, "Coin", {}, kit::plain(16, anchor::kLeft), theme::kCoin)
        .pinned(anchor::kLeft, {kRewardColumn + 27, 0});
    // The chest starts hidden, beside the coins. `Widget` converts itself to the reference that
    // each of the item's fields asks for.
    const auto chest =
        kit::icon(row, "Chest", {}, 46).pinned(anchor::kLeft, {kRewardColumn + 102, 3}).hidden();
    item.ChestTranform = chest;
    item.ChestImage = chest;
}

kit::Widget<Button> addClaimButton(Node& row, std::string name) {
    return kit::button(row, std::move(name), kit::Primary, "AchievementClaim")
        .sized(kClaimSize)
        .pinned(anchor::kRight, {-kClaimSize.x / 2 - 9, 1});
}

void addRow(Node& list) {
    Node& row = kit::box(list, "Row", kit::kCardBox).sized(kRowSize);
    // The row is off before the emblem is added, because the emblem reads an entry that the item
    // has not been given here.
    row.setActive(false);
    auto& item = row.add<AchievementItemController>();
    addGoal(row);
    addReward(item);
    // Both buttons have the same place, size and words. This one cannot be pressed and stands for
    // a reward that is not yet earned.
    addClaimButton(row, "Nonclaim")->interactable = false;
    addClaimButton(row, "Claim")
        .wire([] { SoundController::play("achievement"); })
        .wire(item, &AchievementItemController::claim);
}

}  // namespace

void buildAchievementPopup(Node& root) {
    auto [popup, body] = kit::popup(root, "AchievementTitle", kPanelSize);
    kit::walletCounters(root, kit::CounterUse::Shows);
    kit::text(body, "Hint", "AchievementHint", kit::plain(kit::kDetailSize), theme::kMuted)
        .pinned(anchor::kBottom, {0, 5});

    // The margin at the foot keeps the well clear of the hint below it.
    Node& well = kit::box(body, "Well", kit::kWellBox).stretched(0, 0, 0, kHintHeight);
    // The right margin is wider than the others to leave a lane for the scroll bar.
    const auto list = kit::scrollList(well, "List", Axis::Vertical, kRowGap).stretched(2, 2, 12, 2);
    kit::scrollBar(well, *list, kScrollBarLength).pinned(anchor::kRight, {-10, 0});
    addRow(*list->content);

    auto& achievements = root.add<ArchievementController>();
    // This is the node around the popup's body, not the content of the list, which the controller
    // can reach through `ScrollRect`.
    achievements.Content = body.parent();
    achievements.ScrollRect = list;
    achievements.ScrollCurve = Ease::InOutCubic;
    // The button calls the controller's own `hide`, so whatever that does on closing is not
    // bypassed.
    kit::closeButton(popup).wire(achievements, &ArchievementController::hide);
}

kit::Widget<Button> opensAchievements(kit::Widget<Button> button) {
    // The badge hangs on the button's own node, as does the controller, so a button of any look
    // can be passed in. The widget comes back for further placing.
    kit::wiggle(kit::badge(button, "HighLight").pinned(anchor::kTopRight, {-4, -4}));
    return button.wire(button.node().add<AchievementButtonController>(),
                       &AchievementButtonController::showAchievement);
}
