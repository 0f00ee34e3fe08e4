/*
 * Builds the scene where a character is chosen: the figure on its isle, a panel with facts and
 * buttons, and the strip of cards. The selection controller receives the button presses, while the
 * character view holds the nodes that change with the character. When the view reports a change,
 * the figure hops and a sound plays. Whether one or two players choose is read while the scene is
 * built, so that flag has to be set beforehand.
 */
#include "content/kit/CharacterViews.h"
#include "content/kit/Kit.h"
#include "content/kit/UnlockButtons.h"
#include "content/screens/Screens.h"
#include "content/screens/selection/CharacterStrip.h"
#include "core/scene/GameLanguage.h"
#include "core/scene/SoundController.h"
#include "engine/animation/Animator.h"
#include "menus/selection/CharacterViewController.h"
#include "menus/selection/SelectCharacterController.h"
#include "menus/selection/SelectCharacterScrollController.h"

namespace {

using Selection = SelectCharacterController;

constexpr Vec2 kFeetAt{-205, -22};
constexpr float kFigureScale = 1.68f;
constexpr Vec2 kPanelAt{150, 42};
constexpr Vec2 kPanelSize{384, 252};

/// The character, large, on an isle of its own. Each one hops in as its turn comes.
void addFigure(Node& sheet, CharacterViewController& view) {
    Node& spot = sheet.addChild("Spot").at(kFeetAt);
    const auto rays = kit::picture(spot, "Rays", "rays", 1.7f).at({0, 80});
    rays->color = theme::kWhite.withAlpha(0.8f);
    kit::spin(rays, 30);

    Node& isle = kit::bob(spot.addChild("Isle"), 4, 3.6f);
    kit::picture(isle, "Rock", "isle", 1.55f);
    view.AnimationImage = isle.addChild("AnimationImage");
    // The hop clip sets this same scale, so both use one constant; otherwise the figure would
    // change size at its first hop.
    view.AnimationImage->setScale(kFigureScale);

    auto& hop = view.AnimationImage->add<Animator>();
    // Grows from 0.8 * 1.68 = 1.344 to 1.68 in 0.22 seconds. The easing overshoots a little before
    // it settles.
    hop.addClip("hop",
                AnimationClip().scale("", {{0, 0.8f * kFigureScale}, {0.22f, kFigureScale, Ease::OutBack}}));
    // Restarting makes the hop begin anew even when the next change comes before the last hop has
    // ended.
    view.onChanged.wire(hop, [](Animator& animator) { animator.restart("hop"); });
    view.onChanged.wire([] { SoundController::play("swipe"); });
}

void addButtons(Node& area, CharacterViewController& view, Selection& selection) {
    view.unlockButtons =
        kit::unlockButtons(area, selection, {"BuyCoin", &Selection::BuyCoin},
                           {"BuyDiamond", &Selection::BuyDiamond}, {"BuyAds", &Selection::BuyAds});

    // The view gets the pulsing group, not the button in it, so the two show and hide together.
    // The unlock buttons above share the same area.
    view.playButton = kit::pulse(area.addChild("Owned"));
    Node& play = kit::button(*view.playButton, "Play", kit::Primary,
                             Selection::SinglePlayer ? "SelectPlay" : "SelectReady", "icon-play")
                     .sized({220, area.size().y})
                     .wire(selection, &Selection::Play);
    kit::labelOf(play).style.size = 24;
    // The label is made as tall as the button, whose height was taken from the area just above.
    kit::labelOf(play).node().setHeight(area.size().y);
}

void addDetails(Node& sheet, CharacterViewController& view, Selection& selection) {
    Node& panel = kit::popIn(kit::panel(sheet, "Details", kPanelSize).at(kPanelAt));
    const auto heading =
        kit::ribbon(panel, Selection::SinglePlayer ? "SelectTitle" : "SelectLeftPlayer", 290);

    // Connected in both modes; the heading is rewritten only if the event is raised. The text is
    // looked up at that moment, unlike the first heading, which is chosen during building.
    selection.onRightPlayersTurn.wire(*heading, [](Text& words) {
        words.text = GameLanguage::getText("SelectRightPlayer");
        SoundController::play("equip");
    });

    // The sheet provides the places for title, facts and buttons. Its button area must have its
    // size by the time addButtons runs, since the play button copies that height.
    const auto details = kit::factSheet(panel.addChild("Content").stretched(16, 30, 16, 22), kit::kTitleSize);
    view.title = details.title;
    view.facts = kit::characterFacts(details.facts);
    addButtons(details.buttons, view, selection);
}

}  // namespace

void buildSelectCharacterScene(Node& root) {
    Node& sheet = kit::stage(root, kit::Scenery::Menu).interface;
    auto& selection = sheet.add<Selection>();
    Node& viewNode = sheet.addChild("Character");
    auto& view = viewNode.add<CharacterViewController>();
    addFigure(viewNode, view);
    addDetails(viewNode, view, selection);
    // Placed from the figure's feet, at (-205, -68), so it moves along when kFeetAt is changed.
    view.trialButton = kit::button(viewNode, "Try", kit::Video, "ShopTry", "icon-video")
                           .at(kFeetAt + Vec2{0, -46})
                           .wire(selection, &Selection::Try);

    selection.ScrollView = addCharacterStrip(sheet);
    // Follows the assignment above, because it goes through ScrollView. It completes the strip,
    // which is built without a view.
    selection.ScrollView->CharacterView = view;

    kit::walletCounters(sheet, kit::CounterUse::OpensShop);
    kit::homeButton(sheet, "BackButton").wire(selection, &Selection::BackButton);
}
