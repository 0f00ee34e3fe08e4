/*
 * Builds the popup with a row of gifts that come with time spent online. addGift makes one cell
 * from the gift at its index, and the builder stores the cells in the controller in that same
 * order. The cells start with an empty time text, to be filled in by their controllers.
 */
#include "content/kit/Kit.h"
#include "content/kit/Rewards.h"
#include "content/popups/Popups.h"
#include "core/scene/GameLanguage.h"
#include "engine/ui/Canvas.h"
#include "menus/rewards/OnlineGiftController.h"
#include "menus/rewards/OnlineGiftItemController.h"
#include "menus/rewards/OnlineGiftList.h"

namespace {

constexpr Vec2 kPanelSize{690, 310};
constexpr Vec2 kCardSize{98, 136};
constexpr float kStatusHeight = 36;
constexpr float kCellGap = 9;

OnlineGiftItemController& addGift(Node& gifts, int index) {
    const Reward& gift = OnlineGiftList::kGifts[index];
    Node& slot = gifts.addChild(fmt::format("Gift{}", index + 1)).sized(kCardSize + Vec2{0, kStatusHeight});
    // The slot is sized for the row and pops in; the face inside it carries the opacity group, so
    // card and status pill fade together.
    Node& face = kit::popIn(slot, index).addChild("Cell").stretched();
    // The slot is 136 + 36 = 172 high. Raised by 18, the card's top meets the slot's top (68 + 18
    // = 86), and the 36 below stay free for the status.
    Node& card = kit::rewardCard(face, "Card", gift, kCardSize).at({0, kStatusHeight / 2});
    card.child("Window/Rays").setActive(false);  // They would shine through a dimmed picture.
    // The header names just the first share of the gift.
    kit::text(card.child("Header"), "Description", kit::nameOf(gift.shares().front().kind), kit::inked(14))
        .stretched();

    Node& status = kit::box(face, "Status", kit::kPillBox).pinned(anchor::kBottom, {0, 14}).sized({78, 28});
    auto& cell = face.add<OnlineGiftItemController>();
    cell.canvasGroup = face.add<OpacityGroup>();
    cell.time = kit::text(status, "Time", {}, kit::plain(16), theme::kCream);
    cell.tick = kit::icon(status, "Tick", "icon-tick", 28);
    // The gift is copied into the handler, which therefore does not depend on the local reference.
    cell.onGranted.wire(card, [gift](const Node& over) { kit::celebrate(over, gift); });
    return cell;
}

}  // namespace

void buildOnlineGift(Node& root) {
    auto [popup, body] = kit::popup(root, "OnlineGiftTitle", kPanelSize);
    kit::walletCounters(root, kit::CounterUse::Shows);
    auto& gifts = root.add<OnlineGiftController>();
    gifts.popup = popup;

    Node& well = kit::box(body, "Well", kit::kWellBox).stretched(0, 0, 0, kit::kButtonHeight + 10);
    Node& line = kit::row(well, "Gifts", kCellGap);
    for (int index = 0; index < OnlineGiftList::kCount; ++index)
        gifts.items.emplace_back(addGift(line, index));

    kit::claimButtons(body, gifts, "OnlineGiftVideo", "OnlineGiftHint");
    kit::closable(popup);
}
