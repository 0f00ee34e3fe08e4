/*
 * Builds the two steps of choosing a match: a view with two mode cards and, in the same place, a
 * view with two stake cards. The stakes are built first and linked with the modes in both
 * directions; the mode cards come last, because each of them writes the heading of the stakes
 * view. Both steps take their hidden frame from one helper and their cards from another, so a
 * change to either shows in both.
 */
#include "content/kit/Kit.h"
#include "content/popups/OnlineAlerts.h"
#include "content/screens/lobby/LobbyViews.h"
#include "core/scene/GameLanguage.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/lobby/OnlineSelectBetController.h"
#include "online/lobby/OnlineSelectModeController.h"

namespace lobby {
namespace {

constexpr Vec2 kCardSize{197, 194};
constexpr float kHeadingHeight = 118;

/// One of two big buttons side by side.
struct Choice {
    const char* handler;
    kit::Role role;
    Sprite emblem;
    kit::Words title;
    kit::Words rule;
    Sprite footIcon;
    kit::Words foot;
};

// Place 0 is the left card and 1 the right one. The factor is -0.5 or 0.5, so each centre lies
// half a card and half a gap from the middle: 98.5 plus half of kCardGap.
kit::Widget<Button> addCard(Node& view, int place, const Choice& choice) {
    const float x = (static_cast<float>(place) - 0.5f) * (kCardSize.x + theme::kCardGap);
    Node& slot = kit::popIn(view.addChild("Slot").at({x, 0}), place);
    const auto card = kit::blankButton(slot, choice.handler, choice.role, kCardSize, 20, 7);
    Node& face = card.node().child("Label");
    kit::icon(face, "Rays", "rays", 96).at({0, 46})->color = theme::kWhite.withAlpha(0.8f);
    kit::icon(face, "Emblem", choice.emblem, 80).at({0, 48});
    kit::text(face, "Title", choice.title, kit::inked(24)).at({0, -2}).sized({176, 30});
    kit::text(face, "Rule", choice.rule, kit::plain(13), theme::kInk).at({0, -36}).sized({176, 36});
    kit::pill(face, "Foot", choice.footIcon, choice.foot, theme::kCream).row.at({0, -71});
    return card;
}

// Finds the text by node names. "Foot" is the name that addCard gives the pill on the card's face,
// so renaming it there breaks this lookup.
Text& footOf(const Node& card) {
    return card.child("Label/Foot/Value").get<Text>();
}

Node& addView(Node& area, std::string name, const kit::Words& heading) {
    Node& view = area.addChild(std::move(name));
    view.setActive(false);
    kit::text(view, "Heading", heading, kit::inked(22)).at({0, kHeadingHeight}).sized({400, 30});
    return view;
}

// Hangs from the popups node and not from the stakes view, so its own active flag decides whether
// it shows, whatever happens to that view.
OnlineSelectBetNotEnoughCoinController& addShortagePopup(Node& popups) {
    Node& root = popups.addChild("NotEnoughCoins");
    root.setActive(false);
    auto [popup, body] = kit::popup(root, "OnlineNECTitle", kNoticeSize);
    const Notice notice = addNotice(body, "icon-coins");
    kit::button(notice.buttons, "OK", kit::Primary, "OnlineNECOK").wire(popup, &Popup::hide);
    kit::closable(popup);
    kit::walletCounters(root, kit::CounterUse::Shows);

    auto& shortage = root.add<OnlineSelectBetNotEnoughCoinController>();
    shortage.Description = notice.description;
    shortage.popup = popup;
    return shortage;
}

template <class... Values>
kit::Words worded(const char* textId, Values... values) {
    // Formats while the lobby is being built. The values are fixed in the text from then on and do
    // not follow later changes.
    return kit::raw(GameLanguage::format(textId, values...));
}

OnlineSelectBetController& addStakes(Node& area) {
    using Money = OnlineLoadingCommunicate;
    constexpr auto kStake = Money::kSingleStake;

    // The heading is left empty here; pressing a mode card fills it.
    Node& view = addView(area, "Stake", {});
    auto& stakes = view.add<OnlineSelectBetController>();
    // The rule quotes two amounts, both after tax: one for double the stake and one for a single
    // stake. They derive from kSingleStake, as the foot does, so changing that constant updates
    // the whole card.
    addCard(view, 0,
            {"singleButton", kit::Buy, "icon-coin", worded("OnlineStakeSingle", kStake),
             worded("OnlineStakeSingleRule", Money::taxedCoin(2 * kStake), Money::taxedCoin(kStake)),
             "icon-coin", worded("OnlineStakeNeeds", kStake)})
        .wire(stakes, &OnlineSelectBetController::singleButton);
    addCard(view, 1,
            {"allinButton", kit::Primary, "icon-coins", "OnlineStakeAllIn", "OnlineStakeAllInRule",
             "icon-coin", worded("OnlineStakeNeeds", Money::kLeastAllIn)})
        .wire(stakes, &OnlineSelectBetController::allinButton);
    return stakes;
}

/// A mode's card, which also names its mode over the stakes.
kit::Widget<Button> addModeCard(OnlineSelectModeController& modes, int place, const Choice& choice) {
    // Needs selectBetView to be set, because the heading to write belongs to that view. The
    // handler keeps its own copy of the formatted words, so a press merely copies them over.
    return addCard(modes.node(), place, choice)
        .wire(modes.selectBetView->node().child("Heading").get<Text>(),
              [words = worded("OnlineChooseStake", choice.title.text)](Text& heading) {
                  heading.text = words.text;
              });
}

}  // namespace

OnlineSelectModeController& addMatchChoice(Node& area, Node& popups) {
    auto& modes = addView(area, "Mode", "OnlineChooseMode").add<OnlineSelectModeController>();
    // Must precede the mode cards below, which look up the heading inside this view.
    modes.selectBetView = addStakes(area);
    modes.selectBetView->selectMode = modes;
    modes.selectBetView->notEnoughCoinPopup = addShortagePopup(popups);

    // The foot is left out of the mode cards' choices, so it starts without words. The controller
    // gets the text itself, to write the number into.
    modes.countdownNumber = footOf(
        addModeCard(modes, 0,
                    {"Countdown", kit::Video, "icon-clock", "OnlineModeCountdown", "OnlineModeCountdownRule"})
            .wire(modes, &OnlineSelectModeController::Countdown));
    modes.survivalNumber = footOf(
        addModeCard(modes, 1,
                    {"Survival", kit::Primary, "icon-health", "OnlineModeSurvival", "OnlineModeSurvivalRule"})
            .wire(modes, &OnlineSelectModeController::Survival));
    return modes;
}

}  // namespace lobby
