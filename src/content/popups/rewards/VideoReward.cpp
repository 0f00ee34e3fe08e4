/*
 * Builds the popup that hands out a bonus of two items with coins between them. addSlot makes the
 * window and tile they share; addItemSlot and addCoinSlot then add the matching controller and
 * give it the tile's parts. The main controller receives the three slots and a table of item
 * icons, and the one button leads to its collectButton.
 */
#include "content/kit/Kit.h"
#include "content/kit/Rewards.h"
#include "content/kit/Skies.h"
#include "content/popups/Popups.h"
#include "core/util/StopTimeRegister.h"
#include "menus/rewards/VideoRewardController.h"

namespace {

constexpr Vec2 kPanelSize{400, 250};
constexpr Vec2 kSlotSize{112, 126};
constexpr float kPictureSize = 72;

kit::RewardTile addSlot(Node& slots, std::string name, Color sky, Color amount = theme::kWhite) {
    // Counted before the new window is added, so the slots get places 0, 1 and 2 and pop in at 3,
    // 6 and 9. Counting afterwards would shift them all.
    const int place = slots.childCount();
    Node& window = kit::popIn(kit::showcase(slots, std::move(name), sky).sized(kSlotSize), 3 * (place + 1));
    return kit::rewardTile(window, "Tile", kPictureSize, amount);
}

VideoRewardItemContentController& addItemSlot(Node& slots, std::string name, Color sky) {
    const kit::RewardTile tile = addSlot(slots, std::move(name), sky);
    auto& slot = tile.node.add<VideoRewardItemContentController>();
    // Amount and icon are both handed over, since the item in this slot is not settled while
    // building.
    slot.number = tile.amount;
    slot.icon = tile.icon;
    return slot;
}

VideoRewardCoinContentController& addCoinSlot(Node& slots) {
    const kit::RewardTile tile = addSlot(slots, "Coins", kBlueSky, theme::kCoin);
    // This slot is sure to hold coins, so its icon is set here and the controller gets the amount
    // alone.
    tile.icon.sprite = kit::iconOf(Reward::Kind::Coins);
    auto& slot = tile.node.add<VideoRewardCoinContentController>();
    slot.coin = tile.amount;
    return slot;
}

}  // namespace

void buildVideoReward(Node& root) {
    auto [popup, body] = kit::popup(root, "VideoRewardTitle", kPanelSize);
    root.add<StopTimeRegister>();  // It covers a battle in which the player cannot fight back.
    auto& bonus = root.add<VideoRewardController>();
    // Pairs an item's name with its icon. The names are plain strings, spaces included, and must
    // match the ones the controller works with.
    bonus.itemsInfo = {{"health", kit::iconOf(Reward::Kind::Health)},
                       {"super damage", kit::iconOf(Reward::Kind::SuperDamage)},
                       {"shield", kit::iconOf(Reward::Kind::Shield)},
                       {"freeze", kit::iconOf(Reward::Kind::Freeze)}};

    // The row's centre lies 63 + 3 = 66 below the body's top, which leaves 3 above the windows.
    Node& slots = kit::row(body, "Slots", theme::kCardGap).pinned(anchor::kTop, {0, -kSlotSize.y / 2 - 3});
    bonus.item1 = addItemSlot(slots, "Item1", kVioletSky);
    bonus.coinItem = addCoinSlot(slots);
    bonus.item2 = addItemSlot(slots, "Item2", kCoralSky);
    bonus.onGranted.wire(slots, [](const Node& over) { kit::celebrate(over, {}); });

    // The bonus is earned already, so the only way out takes it.
    const auto collect = kit::collectButton(kit::pulse(kit::buttonRow(body)), "collectButton");
    kit::pressOnBackKey(*collect.wire(bonus, &VideoRewardController::collectButton));
}
