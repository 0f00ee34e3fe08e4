/*
 * Builds the buttons along the left, top right and bottom edges of the start scene. Small helpers
 * make a single tile, setting or dock button, and the three public functions lay these out and
 * wire presses to the StartSceneController they are given or to a small controller added on the
 * spot. Tiles with a waiting time also pass through addWait, which gives them a clock and a mark.
 * The dock takes its width from the number of slots in its row, so it is measured after the last
 * button is in.
 */
#include "content/screens/start/EdgeButtons.h"

#include "content/kit/Kit.h"
#include "content/popups/AchievementPopup.h"
#include "core/scene/VibrateButtonController.h"
#include "core/services/ServiceSettings.h"
#include "core/ui/timers/CountdownController.h"
#include "engine/ui/Canvas.h"
#include "menus/rewards/GiftCodePopupController.h"
#include "menus/rewards/OnlineGiftButtonController.h"
#include "menus/rewards/SpinButtonController.h"
#include "menus/settings/GuideButton.h"
#include "menus/settings/HandControlButton.h"
#include "menus/settings/SoundButtonController.h"
#include "menus/start/StartSceneController.h"

namespace {

constexpr float kTileSize = 62;
// Shared by the caption and by the clock of addWait, so that the clock lands on the caption it
// covers. The tile's lower edge is at -31, so a caption 20 high, centred at -30, hangs half over
// it.
constexpr Vec2 kTileCaptionPlace{0, -30};
constexpr float kSettingSize = 42;
constexpr Vec2 kDockSlot{82, 56};

kit::Widget<Button> addTile(Node& column, std::string name, const kit::Role& role, Sprite icon,
                            const kit::Words& words) {
    const auto tile = kit::blankButton(column, std::move(name), role, {kTileSize, kTileSize}, 16);
    kit::icon(tile.node().child("Label"), "Icon", icon, 48).at({0, 2});
    Node& caption = kit::box(tile, "Caption", kit::kPillBox).at(kTileCaptionPlace).sized({52, 20});
    kit::text(caption, "Text", words, kit::plain(kit::kDetailSize)).stretched(4, 0, 4, 0);
    return tile;
}

/// While there is a wait, its clock covers the tile's caption.
void addWait(ReadyButton& tile) {
    // The clock ticks and the mark wiggles: the tile is kept without them.
    const kit::Amount clock = kit::pill(tile.node(), "Countdown", "icon-clock", {});
    clock.row.add<Live>();
    clock.row.at(kTileCaptionPlace).setHeight(20);
    clock.row.get<Stack>().padding = 4;
    tile.countdownTemplate = clock.row.add<CountdownController>();
    tile.countdownTemplate->text = clock.value;

    // The mark needs a Live of its own, because it is a child of the tile and not of the clock's
    // row.
    tile.mark = kit::wiggle(kit::badge(tile.node(), "Mark").pinned(anchor::kTopRight, {-4, -4}));
    tile.mark->add<Live>();
}

kit::Widget<Button> addSetting(Node& parent, std::string name, Sprite icon) {
    return kit::iconButton(parent, std::move(name), kit::Quiet, icon, kSettingSize);
}

/// Holds the two buttons of a switch, of which one shows.
Node& addSwitch(Node& row, std::string name) {
    // The row lays out this holder and not the buttons in it, so the fixed size keeps the
    // neighbours in place whichever button shows.
    return row.addChild(std::move(name)).sized({kSettingSize, kSettingSize});
}

// One button serves both states here: the controller gets the icon's image and the two sprites for
// it, where the other switches have a pair of buttons. The path Label/Icon must match the nodes
// that kit::iconButton makes.
void addSoundSwitch(Node& row) {
    Node& button = addSetting(row, "Sound", "icon-sound");
    auto& sound = button.add<SoundButtonController>();
    sound.buttonImage = button.child("Label/Icon").get<Image>();
    sound.soundOn = "icon-sound";
    sound.soundOff = "icon-sound-off";
}

// Each button is named after one state and wired with the other: a press on ON calls
// SetVibrate(false), a press on OFF calls SetVibrate(true).
void addVibrationSwitch(Node& row) {
    auto& vibration = addSwitch(row, "Vibration").add<VibrateButtonController>();
    addSetting(vibration.node(), "ON", "icon-vibrate")
        .wire(vibration, &VibrateButtonController::SetVibrate, false);
    addSetting(vibration.node(), "OFF", "icon-vibrate-off")
        .wire(vibration, &VibrateButtonController::SetVibrate, true);
}

void addHandSwitch(Node& row) {
    auto& hand = addSwitch(row, "Hand").add<HandControlButton>();
    // In the first pass side is -1: the icon keeps its scale of 1, the letter sits at x = -13 and
    // a press calls setLeftHand(false). In the second the icon is mirrored, the letter sits at 13
    // and a press calls setLeftHand(true). So each button carries one side and asks for the other.
    for (const bool left : {true, false}) {
        const float side = left ? -1 : 1;
        Node& button = addSetting(hand.node(), left ? "LeftHand" : "RightHand", "icon-hand")
                           .wire(hand, &HandControlButton::setLeftHand, !left);
        button.child("Label/Icon").setScale({-side, 1});
        kit::badge(button, "Side", left ? "SSLeftInitial" : "SSRightInitial", kit::Secondary)
            .at({13 * side, -15})
            .sized({17, 17});
    }
}

// The row lays out slots of equal width, which is what lets addDock multiply. The caption is 4
// narrower than its slot, so captions keep 4 apart although the row has no gap.
kit::Widget<Button> addDockButton(Node& row, std::string name, Sprite icon, const kit::Words& words) {
    Node& slot = row.addChild("Slot").sized(kDockSlot);
    kit::text(slot, "Caption", words, kit::plain(11), Color::hex(0xE4DCFF))
        .at({0, -16})
        .sized({kDockSlot.x - 4, 16});
    return kit::iconButton(slot, std::move(name), kit::Secondary, icon, 46, 13).at({0, 18});
}

}  // namespace

void addRewardTiles(Node& screen, StartSceneController& controller) {
    Node& column = kit::column(screen, "Rewards", 20).pinned(anchor::kLeft, {46, 4});
    addTile(column, "shopCoinButton", kit::Primary, "icon-shop", "SSShop")
        .wire(controller, &StartSceneController::shopCoinButton);

    Node& spin = addTile(column, "spinButton", kit::Secondary, "icon-wheel", "SSSpin")
                     .wire(controller, &StartSceneController::spinButton);
    // addWait fills in fields of the controller, so the controller has to be on the tile first.
    addWait(spin.add<SpinButtonController>());

    const auto tile = addTile(column, "showOnlineGift", kit::Video, "icon-gift", "SSGift");
    auto& gift = tile.node().add<OnlineGiftButtonController>();
    tile.wire(gift, &OnlineGiftButtonController::showOnlineGift);
    addWait(gift);
}

void addSettings(Node& screen) {
    Node& row = kit::row(screen, "Settings", 6).pivoted(anchor::kRight).pinned(anchor::kTopRight, {-11, -31});
    addSoundSwitch(row);
    addVibrationSwitch(row);
    addHandSwitch(row);
    const auto help = addSetting(row, "startGuide", "icon-help");
    help.wire(help.node().add<GuideButton>(), &GuideButton::startGuide);
}

void addDock(Node& screen, StartSceneController& controller) {
    constexpr float kEnds = 24;
    Node& dock = kit::dock(screen, "Dock", kDockSlot);
    Node& row = kit::row(dock, "Buttons", 0).pinned(anchor::kCenter);

    opensAchievements(addDockButton(row, "showAchievement", "icon-trophy", "AchievementTitle"));
    addDockButton(row, "rankButton", "icon-leaderboard", "LeaderboardTitle")
        .wire(controller, &StartSceneController::rankButton);
    const auto giftCode = addDockButton(row, "GiftCode", "icon-gift-code", "GiftCodeTitle");
    giftCode.wire(giftCode.node().add<GiftCodeButtonController>(), &GiftCodeButtonController::ButtonClicked);
    // Without a page the whole slot is left out, not only the button, so the dock shrinks with it.
    if (!serviceSettings().ratePage.empty()) {
        addDockButton(row, "rateButton", "icon-star", "RateMeRate")
            .wire(controller, &StartSceneController::rateButton);
    }
    if (!serviceSettings().moreGamesPage.empty()) {
        addDockButton(row, "moreGameButton", "icon-gamepad", "SSMoreGames")
            .wire(controller, &StartSceneController::moreGameButton);
    }
    // With all five buttons the dock is 82 * 5 + 24 = 434 wide, and with neither page set 82 * 3 +
    // 24 = 270.
    dock.setWidth(kDockSlot.x * static_cast<float>(row.childCount()) + kEnds);
}
