/*
 * Builds the popup for a chain of rewards earned step by step. Instead of one panel that changes,
 * it makes three complete ones, each drawing the whole chain as it looks with a different step
 * current. The controller receives the panels and the labels of their buttons. Steps count from 0
 * in the code and from 1 in names and texts.
 */
#include "content/kit/Kit.h"
#include "content/kit/Rewards.h"
#include "content/popups/Popups.h"
#include "core/scene/GameLanguage.h"
#include "menus/rewards/FreeVideoBenefitController.h"

namespace {

using Chain = FreeVideoBenefitController;

constexpr Vec2 kPanelSize{540, 330};
constexpr Vec2 kCardSize{132, 156};
constexpr float kCardPitch = 168;
constexpr float kHintHeight = 26;

// Offsets from the well's centre: steps 0, 1 and 2 give -168, 0 and 168. The row is centred for
// three steps; another count needs a different shift.
float columnOf(int step) {
    return kCardPitch * static_cast<float>(step - 1);
}

void addCard(Node& well, int step, int current) {
    const kit::Words label = kit::raw(GameLanguage::format("FreeVideoStep", step + 1));
    Node& card = kit::rewardCard(well, "Card", Chain::kSteps[step], kCardSize).at({columnOf(step), 0});
    // Compared with the current step, a card is spotlit when equal, veiled as collected when
    // earlier and locked when later. With current = 1, card 0 is veiled, card 1 spotlit and card 2
    // locked.
    if (step == current) {
        kit::spotlight(card, "Current", label);
    } else {
        kit::text(card.child("Header"), "Text", label, kit::inked(kit::kBodySize));
    }
    if (step < current) kit::collectedVeil(card);
    if (step > current)
        kit::icon(card.child("Window"), "Lock", "icon-lock", 24).pinned(anchor::kTopRight, {-15, -15});
    // The arrow stands halfway back to the previous card: at -84 before step 1 and at 84 before
    // step 2. The first card has none before it.
    if (step > 0) kit::icon(well, "Next", "icon-arrow-right", 26).at({columnOf(step) - kCardPitch / 2, 0});
}

/// The whole chain as it looks while that step is next, and the step's button with its amount in `labels`.
Node& addStep(Node& body, Chain& chain, int current, void (Chain::*handler)(),
              std::vector<Ref<Text>>& labels) {
    Node& panel = body.addChild(fmt::format("Content{}", current + 1)).stretched();
    Node& well = kit::box(panel, "Well", kit::kWellBox).stretched(0, kHintHeight, 0, kit::kButtonHeight + 10);
    for (int step = 0; step < std::ssize(Chain::kSteps); ++step) addCard(well, step, current);

    // The holder puts the button below the current card and does the pulsing, so the button inside
    // keeps its own layout.
    Node& holder = kit::pulse(
        panel.addChild("Watch").pinned(anchor::kBottom, {columnOf(current), kit::kButtonHeight / 2}));
    const auto watch =
        kit::button(holder, fmt::format("Button{}Clicked", current + 1), kit::Video, {}, "icon-video");
    labels.emplace_back(kit::labelOf(watch.sized({kCardSize.x, kit::kButtonHeight}).wire(chain, handler)));
    return panel;
}

}  // namespace

void buildFreeVideoBenefit(Node& root) {
    auto [popup, body] = kit::popup(root, "FreeVideoTitle", kPanelSize);
    kit::walletCounters(root, kit::CounterUse::Shows);
    kit::text(body, "Hint", "FreeVideoHint", kit::plain(kit::kBodySize), theme::kCream)
        .pinned(anchor::kTop, {0, -9});

    auto& chain = root.add<Chain>();
    chain.popup = popup;
    // Index, handler and label list must belong to the same step; the calls pair them by hand.
    chain.Content1 = addStep(body, chain, 0, &Chain::Button1Clicked, chain.Coin1Text);
    chain.Content2 = addStep(body, chain, 1, &Chain::Button2Clicked, chain.Diamond2Text);
    chain.Content3 = addStep(body, chain, 2, &Chain::Button3Clicked, chain.Coin3Text);
    chain.onStepGranted.wire(body,
                             [](const Node& over, int step) { kit::celebrate(over, Chain::kSteps[step]); });
    kit::closable(popup);
}
