/*
 * Turns the node of a MatchGameOverController into the panel that ends a match. `resultPanel`
 * builds both possible contents, a summary with two cards and an apology, and stores the labels to
 * be filled in the controller. When the controller reports an outcome through `onShown`, `dress`
 * picks the content, crown, firework and sound. A clip on the same node stops time shortly after
 * the panel appears.
 */
#include "content/arenas/GameOverMenu.h"
#include "content/arenas/online/MatchViews.h"
#include "content/kit/Kit.h"
#include "core/scene/SoundController.h"
#include "engine/animation/Animator.h"
#include "online/match/MatchGameOverController.h"

namespace match {
namespace {

using Outcome = MatchGameOverController::GameOverType;

constexpr Vec2 kCardSize{196, 126};
constexpr float kCardsTop = -28;
/// The battle plays on behind the panel until that has opened.
constexpr float kFreezeDelay = 0.3f;

struct Card {
    Ref<Text> name;
    Ref<Text> score;
    Ref<Text> headshots;
};

Card addCard(Node& summary, const Contender& who) {
    Node& card = kit::box(summary, who.name, kit::kWellBox).sized(kCardSize);
    // Half a card plus half a gap from the middle leaves exactly `kCardGap` between the two cards.
    // Vertically the centre is 28 + 126 / 2 = 91 below the top.
    card.pinned(anchor::kTop, who.place({(kCardSize.x + theme::kCardGap) / 2, kCardsTop - kCardSize.y / 2}));
    Node& band = kit::box(card, "Band", {who.role.bottom, who.role.lip, 11});
    band.pinned(anchor::kTop, {0, -18}).sized({kCardSize.x - 8, 28});
    kit::icon(card, "Crown", "icon-crown", 44).pinned(anchor::kLeft, {30, 0}).hidden();
    Node& headshots = kit::row(card, "Headshots").pinned(anchor::kBottom, {0, 16});
    kit::text(headshots, "Title", "OnlineResultHeadshots", kit::plain(kit::kDetailSize), theme::kMuted);
    // Filled by position, in the order of the members of `Card`. The three are Text alike, so a
    // wrong order would still compile.
    return {nameLabel(band, kit::inked(kit::kBodySize), kCardSize.x - 24),
            kit::caption(card, "Score", {}, 50).at({0, -1}).sized({96, 66}),
            kit::text(headshots, "Value", {}, kit::plain(kit::kBodySize))};
}

void addSummary(Node& body, MatchGameOverController& result) {
    Node& summary = body.addChild("Summary").stretched();
    Node& line = kit::row(summary, "Line", 6).pinned(anchor::kTop, {0, -11});
    result.notiticationText = kit::text(line, "Notice", {}, kit::plain(kit::kBodySize), theme::kMuted);
    kit::icon(line, "Clock", "icon-clock", 22);
    result.time = kit::text(line, "Time", {}, kit::plain(kit::kBodySize), theme::kCream);

    const Card player = addCard(summary, kPlayer);
    result.playerName = player.name;
    result.playerScore = player.score;
    result.playerHeadshot = player.headshots;
    const Card competitor = addCard(summary, kCompetitor);
    result.competitorName = competitor.name;
    result.competitorScore = competitor.score;
    result.competitorHeadshot = competitor.headshots;

    Node& payout = kit::row(summary, "Payout", 6).pinned(anchor::kTop, {0, kCardsTop - kCardSize.y - 23});
    kit::text(payout, "Title", "OnlineResultPayout", kit::plain(kit::kBodySize), theme::kMuted);
    kit::icon(payout, "Icon", "icon-coins", 34);
    result.betCoin = kit::text(payout, "Value", {}, kit::inked(23), theme::kCoin);
}

void addApology(Node& body) {
    Node& apology = body.addChild("Unavailable").stretched(0, 0, 0, kit::kButtonHeight);
    apology.setActive(false);
    // The icon reaches down to 58 + 88 / 2 = 102, just above the paragraph, which starts at 104.
    kit::icon(apology, "Icon", "icon-no-signal", 88).pinned(anchor::kTop, {0, -58});
    kit::paragraph(apology, "Description", "OnlineResultUnavailable").stretched(20, 104, 20, 16);
}

void addButtons(Node& body, MatchGameOverController& result) {
    Node& buttons = kit::buttonRow(body);
    const auto home = kit::button(buttons, "homeButton", kit::Secondary, "OnlineResultLobby", "icon-home");
    // The back key does the same as this button, so the panel can be left without a touch.
    kit::pressOnBackKey(
        *home.sized({kCardSize.x, kit::kButtonHeight}).wire(result, &MatchGameOverController::homeButton));
    kit::button(buttons, "replayButton", kit::Primary, "OnlineResultReplay", "icon-replay")
        .sized({kCardSize.x, kit::kButtonHeight})
        .wire(result, &MatchGameOverController::replayButton);
}

void dress(Node& root, Outcome outcome) {
    const bool won = outcome == Outcome::win;
    Node& body = root.child("Panel/Content");
    // The paths rely on the names given in `addSummary`, `addApology` and `addCard`. A draw shows
    // the summary with neither crown nor firework.
    body.child("Summary").setActive(outcome != Outcome::unavailabe);
    body.child("Unavailable").setActive(outcome == Outcome::unavailabe);
    body.child("Summary/Player/Crown").setActive(won);
    body.child("Summary/Competitor/Crown").setActive(outcome == Outcome::lose);
    root.child("Firework").setActive(won);
    // Whatever is neither a win nor a loss sounds like a draw, and that includes an unavailable
    // match.
    SoundController::play(won ? "win" : outcome == Outcome::lose ? "thua" : "draw");
}

}  // namespace

void resultPanel(MatchGameOverController& result) {
    Node& root = result.node();
    root.setActive(false);
    Node& body = kit::popup(root, "OnlineResultNone", {434, 304}).body;
    // `kit::popup` has to run first, since it creates the ribbon with this title as well as the
    // body.
    result.title = root.child("Panel/Ribbon/Title").get<Text>();
    addSummary(body, result);
    addApology(body);
    addButtons(body, result);
    kit::coinCounter(root, kit::CounterUse::Shows);
    arena::firework(root);

    result.onShown.wire(root, dress);
    // Takes the controller from the node that plays the clip, so nothing is captured. In real time
    // the delay does not depend on the speed of the battle.
    const auto freeze = [](Node& panel) { panel.get<MatchGameOverController>().stopTime(); };
    root.add<Animator>(AnimationClip().event(kFreezeDelay, freeze), TimeBase::Real);
}

}  // namespace match
