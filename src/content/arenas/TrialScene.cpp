/*
 * Puts a trial together: stage, barrier, fighters, score, skill dial and two end screens.
 * `buildTrialScene` creates the controller early, since the battlefield takes it, and then hands
 * it the banner and both menus. What is tried comes from the controller's static functions, so
 * labels and facts are worked out while the scene is built. Both end screens get their frame from
 * `endScreen`, and the weapon's and the character's builders fill the stand, the facts and the
 * buttons that it returns.
 */
#include "content/arenas/TrialScene.h"

#include "battle/modes/TrialCharacterGameCompleteController.h"
#include "battle/modes/TrialGameCompleteController.h"
#include "battle/modes/TrialSceneController.h"
#include "battle/rig/StickmanUpdater.h"
#include "content/arenas/BattleStage.h"
#include "content/arenas/Battlefield.h"
#include "content/arenas/Hud.h"
#include "content/arenas/Scenery.h"
#include "content/arenas/SkillIndicator.h"
#include "content/fighters/CharacterPicture.h"
#include "content/kit/CharacterViews.h"
#include "content/kit/Kit.h"
#include "content/kit/UnlockButtons.h"
#include "core/prefs/GamePref.h"
#include "core/scene/GameLanguage.h"
#include "menus/shop/ShopCharacterAnimationImageController.h"

namespace {

using Trial = TrialSceneController;

constexpr float kFactHeight = 34;
constexpr float kFactValueColumn = 120;
constexpr Vec2 kDamageBarSize{160, 14};

/// The words of `textId` around the name of what is tried.
std::string aboutTried(const char* textId) {
    return GameLanguage::format(textId,
                                Trial::triesWeapon() ? Trial::weapon().name : Trial::character().name);
}

/// It is where the wallet's counters will be.
Node& addLabel(Node& interface) {
    const Sprite icon = Trial::triesWeapon() ? "icon-weapons" : "icon-characters";
    // The words are already put together, so `raw` passes them as they are and not as the id of a
    // text.
    return kit::pill(interface, "Tried", icon, kit::raw(aboutTried("TrialLabel")), theme::kCream,
                     kit::kButtonSize)
        .row.pivoted(anchor::kLeft)
        .pinned(anchor::kTopLeft, {theme::kScreenMargin, -32});
}

/// Inactive. `Screen` is the controller, on the popup's root.
template <class Screen>
std::pair<Screen&, kit::Presentation> endScreen(Node& popups, std::string name) {
    Node& root = popups.addChild(std::move(name));
    root.setActive(false);
    const kit::Presentation parts = kit::presentation(root, "TrialOverTitle", kit::AfterHiding::Deactivate);
    auto& screen = root.add<Screen>();
    parts.title.text = aboutTried("TrialKeep");
    kit::closeButton(parts.popup).wire(screen, &Screen::close);
    kit::walletCounters(root, kit::CounterUse::Shows);
    return {screen, parts};
}

/// A line of the facts, `row` rows above their middle. Returns the place of its value.
Node& addFact(Node& facts, const char* title, Sprite icon, float row) {
    // Rows 1, 0 and -1 give 34, 0 and -34, so three facts sit evenly about the middle.
    Node& line = facts.addChild(title).pinned(anchor::kLeft, {0, row * kFactHeight});
    kit::icon(line, "Icon", icon, 24).at({26, 0});
    kit::text(line, "Title", title, kit::plain(kit::kBodySize, anchor::kLeft), theme::kMuted).at({45, 0});
    // The value gets a node of its own, 120 from the line's start, so that a bar or a text can
    // hang there and all values line up in a column.
    return line.addChild("Value").at({kFactValueColumn, 0});
}

void addWeaponFacts(Node& facts, const WeaponPref::WeaponProperty& weapon) {
    facts.add<RoundedBox>(kit::kWellBox);
    const kit::Bar damage =
        kit::bar(addFact(facts, "ShopDamage", "icon-swords", 1), "Bar", kDamageBarSize, kit::Alert);
    // Held by its left edge, so that the bar begins at the value column, as the left-aligned texts
    // below do, and is not centred on it.
    damage.groove.pivoted(anchor::kLeft);
    // Goes in unscaled, so `damage` counts as a share of the whole bar: 0.5 fills half of the 160,
    // that is 80.
    damage.fill.fillAmount = weapon.damage;

    constexpr TextStyle kValue = kit::plain(kit::kBodySize, anchor::kLeft);
    kit::text(addFact(facts, "ShopDelay", "icon-clock", 0), "Text", kit::raw(weapon.delayDescribe), kValue,
              theme::kDiamond);
    kit::text(addFact(facts, "ShopPower", "icon-super", -1), "Text", kit::raw(weapon.superDamageDescribe),
              kValue, theme::kCoin);
}

/// Inactive: the first character, showing off that weapon.
Node& addWeaponPreview(Node& stand, const WeaponPref::WeaponProperty& weapon) {
    Node& preview = stand.addChild(weapon.resourceName);
    preview.setActive(false);
    auto& picture = preview.add<ShopCharacterAnimationImageController>();
    picture.skeleton = figure::characterPicture(preview, 0, weapon.index);
    picture.MainGrapic = picture.skeleton->node();
    return preview;
}

TrialGameCompleteController& addWeaponEndScreen(Node& popups) {
    using Screen = TrialGameCompleteController;
    const auto [screen, parts] = endScreen<Screen>(popups, "WeaponEnd");
    // One preview for each weapon, in the order of `WeaponPref::weapons()`, so a place in
    // `weaponsAnimation` matches the place in that list.
    for (const auto& weapon : WeaponPref::weapons())
        screen.weaponsAnimation.emplace_back(addWeaponPreview(parts.stand, weapon));
    // Runs in a character's trial too, as both end screens are built each time, so
    // `Trial::weapon()` has to give a weapon whichever is tried. The same goes for
    // `Trial::character()` in the other screen.
    addWeaponFacts(parts.facts, Trial::weapon());
    screen.price = kit::labelOf(kit::button(parts.buttons, "buy", kit::Buy, {}, "icon-coin")
                                    .stretched(30, 0, 30, 0)
                                    .wire(screen, &Screen::buy));
    return screen;
}

TrialCharacterGameCompleteController& addCharacterEndScreen(Node& popups) {
    using Screen = TrialCharacterGameCompleteController;
    const auto [screen, parts] = endScreen<Screen>(popups, "CharacterEnd");
    screen.CharacterAnimationImage = parts.stand;
    kit::characterFacts(parts.facts).show(Trial::character());
    screen.unlockButtons =
        kit::unlockButtons(parts.buttons, screen, {"buyCoin", &Screen::buyCoin},
                           {"buyDiamond", &Screen::buyDiamond}, {"BuyVideoAds", &Screen::BuyVideoAds});
    return screen;
}

}  // namespace

void buildTrialScene(Node& root) {
    const kit::Stage stage = arena::battleStage(root);
    const arena::Side side = GamePref::isLeftHand() ? arena::Side::Left : arena::Side::Right;
    auto& trial = root.addChild("Match").add<Trial>();

    trial.barrierPanel = arena::barrier(stage.world);
    // The skill dial and the hiding of the label both hang on the holder returned here, so the
    // battlefield comes before them.
    StickmanUpdater& player = arena::battlefield(stage.world, trial, side).player.holder;
    player.useArmor = false;

    trial.scoreBar = arena::scoreBanner(stage.interface);
    arena::skillIndicator(stage.interface, side, player);
    // The label sits where the end screen's wallet counters appear, so the player's death clears
    // that corner for them.
    player.onDie.wire(addLabel(stage.interface), &Node::setActive, false);
    arena::cornerButton(stage.interface, "backButton", "icon-back").wire(&Trial::backButton);

    trial.gameOverMenu = addWeaponEndScreen(stage.popups);
    trial.characterGameOverMenu = addCharacterEndScreen(stage.popups);
}
