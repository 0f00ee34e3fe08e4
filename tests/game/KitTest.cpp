/*
 * Builds scenes out of the kit's widgets and checks them as a player would meet them, by
 * snapshots, taps and the text on screen. The four show helpers each lay one group of widgets on
 * the same parent, and buildGallery stacks them over a backdrop for the first test, which loads
 * the result at three window sizes. The other two tests build small scenes of their own around
 * StopTimeRegister, so that a popup and the wallet counters must work while the game's time scale
 * is 0. Waiting through the game object still moves things on in that state.
 */
#include "content/kit/Kit.h"
#include "core/prefs/GamePref.h"
#include "core/util/StopTimeRegister.h"
#include "engine/draw/Screen.h"
#include "support/GameTest.h"

using kit::raw;

namespace {

void showButtons(Node& sheet) {
    Node& line = kit::row(sheet, "Buttons", 9).at({0, 150});
    kit::button(line, "primary", kit::Primary, raw("Play"), "icon-play");
    kit::button(line, "secondary", kit::Secondary, raw("Home"), "icon-home");
    kit::button(line, "buy", kit::Buy, raw("900"), "icon-coin");
    kit::button(line, "video", kit::Video, raw("Try"), "icon-video");
    // Switched off after it is made, so the gallery test can expect that this one cannot be
    // tapped.
    kit::button(line, "disabled", kit::Primary, raw("Locked"), "icon-lock")->interactable = false;
    // Made just like "primary"; it differs only once the gallery test holds a finger on it.
    kit::button(line, "pressed", kit::Primary, raw("Play"), "icon-play");
    kit::iconButton(line, "pause", kit::Secondary, "icon-pause");
    kit::iconButton(line, "dismiss", kit::Alert, "icon-close");
}

void showPanel(Node& sheet) {
    Node& panel = kit::panel(sheet, "Result", {238, 202}).at({-268, -60});
    kit::ribbon(panel, raw("Nice shot!")).node().parent()->pinned(anchor::kTop, {0, -2});
    Node& well = kit::box(panel, "Well", kit::kWellBox).stretched(16, 34, 16, 72);
    kit::text(well, "Heading", raw("Score"), kit::plain(kit::kDetailSize), theme::kMuted).at({0, 33});
    kit::text(well, "Score", raw("42"), kit::inked(38)).at({0, 7});
    kit::amount(well, "Coins", "icon-coin", raw("+120"), 16, theme::kCoin).row.at({-50, -29});
    kit::amount(well, "Diamonds", "icon-diamond", raw("+3"), 16, theme::kDiamond).row.at({45, -29});
    Node& buttons = kit::buttonRow(panel.addChild("Content").stretched(20));
    kit::iconButton(buttons, "home", kit::Secondary, "icon-home", kit::kButtonHeight, 13);
    kit::button(buttons, "replay", kit::Primary, raw("Replay"), "icon-replay")
        .sized({146, kit::kButtonHeight});
}

void showSmallWidgets(Node& sheet) {
    Node& tabs = kit::row(sheet, "Tabs", 3).at({-10, 62});
    // Each name serves as the node's name and as its label, which is why the tab can be looked up
    // by "Weapons" below.
    for (const char* name : {"Weapons", "Coins", "Chests"}) kit::tab(tabs, name, raw(name), {}, 80);
    tabs.child("Weapons").get<Button>().interactable = false;

    const kit::Bar progress = kit::bar(sheet, "Progress", {130, 18});
    // The fill and the "7 / 10" text are set apart from each other, so a change to one needs the
    // same change to the other.
    progress.fill.fillAmount = 0.7f;
    kit::text(progress.groove.at({195, 90}), "Count", raw("7 / 10"), kit::inked(kit::kDetailSize));
    // Both bars are named "Health", so each gets a parent of its own that tells them apart and
    // carries the position.
    kit::bar(sheet.addChild("Player").at({165, 62}), "Health", {46, 7}, kit::Buy).fill.fillAmount = 0.85f;
    kit::bar(sheet.addChild("Enemy").at({225, 62}), "Health", {46, 7}, kit::Alert).fill.fillAmount = 0.3f;

    kit::badge(sheet, "Count", raw("3")).at({286, 90});
    kit::badge(sheet, "Ready").at({310, 90});
    kit::pill(sheet, "Price", "icon-coin", raw("150"), theme::kCoin).row.at({356, 90});
    kit::pill(sheet, "Wait", "icon-clock", raw("12:48")).row.at({310, 62});
    kit::inputField(sheet, "Name", raw("Your name"), 220).at({0, -140});
    kit::caption(sheet, "Caption", raw("HEADSHOT!")).at({250, -140});
}

void showCards(Node& sheet) {
    Node& page = kit::box(sheet, "Page", kit::kWellBox).sized({526, 150}).at({124, -31});
    const auto list = kit::scrollList(page, "List", Axis::Horizontal).stretched(2);
    // A std::string rather than a const char*, because "weapon-" + weapon below could not join two
    // plain literals. For "bow" the picture is "weapon-bow". Seven cards of 104 make 728, more
    // than the page's 526, so the list has something to scroll.
    for (const std::string weapon : {"bow", "axe", "knife", "racket", "spear", "grenade", "card"}) {
        Node& card = kit::box(*list->content, weapon, kit::kCardBox).sized({104, 122});
        kit::picture(kit::showcase(card, "Window").stretched(8, 28, 8, 8), "Weapon", "weapon-" + weapon);
        kit::text(card, "Name", raw(weapon), kit::inked(kit::kBodySize)).pinned(anchor::kTop, {0, -15});
    }
    kit::scrollBar(page, *list, 200).pinned(anchor::kBottom, {0, 7});
}

void buildGallery(Node& root) {
    const kit::Stage stage = kit::stage(root, kit::Scenery::Menu);
    kit::box(stage.interface, "Sheet", {Color::hex(0x33216F), theme::kInk, 18}).sized({800, 360}).at({0, 5});
    kit::walletCounters(stage.interface, kit::CounterUse::OpensShop);
    showButtons(stage.interface);
    showPanel(stage.interface);
    showSmallWidgets(stage.interface);
    showCards(stage.interface);
}

using KitTest = GameTest;

TEST_F(KitTest, EveryWidgetIsOnScreenAndWithinReachAtEveryShape) {
    // The three sizes are 16:9, 4:3 and 20:9. The size goes into the settings before restart(), so
    // that the new game starts with it.
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
        settings.windowSize = size;
        restart();
        loadTestScene(buildGallery);
        // Pressed and not released, so the snapshot shows the button held down.
        game->press(game->findButton("pressed")->touchPoint);
        game->wait(0.5f);
        // The width alone tells the pictures apart, so two sizes of equal width would share a
        // name.
        snapshot(fmt::format("kit-{}", size.x));

        for (const char* name : {"primary", "dismiss", "replay", "Coins", "Name", "showShopCoin"})
            EXPECT_TRUE(canTap(name)) << name;
        EXPECT_FALSE(canTap("disabled"));
        EXPECT_EQ(textAt("showShopCoin/Number"), "500");
    }
}

TEST_F(KitTest, PopupBlocksWhatIsBeneathAndLeavesOnTheBackKeyWhileTimeIsStopped) {
    loadTestScene([](Node& root) {
        const kit::Stage stage = kit::stage(root, kit::Scenery::Battle);
        auto [popup, body] = kit::popup(stage.popups.addChild("Notice"), raw("Notice"), {380, 220});
        // Sitting on the popup's own node, it ties the stopped time to the popup: the scale is 0
        // while the popup shows and 1 again once it has left.
        popup.node().add<StopTimeRegister>();
        kit::paragraph(body, "Description",
                       raw("A popup blocks every touch beneath it, and the back key closes it."));
        kit::closable(popup);
        // Lies on the interface beneath the popups. It shows that touches are blocked, and it
        // opens the popup again for the second round.
        kit::button(stage.interface, "open", kit::Primary, raw("Open"))
            .at({-300, 0})
            .wire(popup, &Popup::show);
    });
    // The first round finds the popup open from the loading of the scene, the second after show()
    // was called, so both ways in are covered.
    for (int round = 0; round < 2; ++round) {
        game->wait(0.5f);
        snapshot("kit-popup");
        EXPECT_EQ(gameTime().scale, 0);
        EXPECT_TRUE(canTap("close"));
        EXPECT_FALSE(canTap("open"));

        game->key(Key::Escape);
        EXPECT_FALSE(canTap("close")) << "buttons are inert on the way out";
        game->wait(0.2f);
        EXPECT_EQ(gameTime().scale, 1);
        game->tap("open");
    }
}

TEST_F(KitTest, CountersCountAndShakeWhileTimeIsStopped) {
    loadTestScene([](Node& root) {
        Node& sheet = kit::stage(root, kit::Scenery::Menu).interface;
        // On the sheet itself, so time stands still for the whole scene and the counters cannot
        // lean on scaled time.
        sheet.add<StopTimeRegister>();
        kit::walletCounters(sheet, kit::CounterUse::Shows);
        kit::button(sheet, "earn", kit::Buy, raw("Earn")).wire([] { wallet::earn(Currency::Coins, 600); });
        kit::button(sheet, "pay", kit::Buy, raw("Pay")).at({0, -60}).wire([] {
            // The result is dropped because the refusal is what matters: 9000 is more than the
            // 1100 coins held by then.
            std::ignore = wallet::tryPay(Currency::Coins, 9000);
        });
    });
    game->tap("earn");
    game->wait(0.3f);
    snapshot("kit-earning");
    // Counting runs from 500 to 500 + 600 = 1100. After 0.3 seconds the number must lie strictly
    // between, and 0.4 seconds later it must have arrived.
    EXPECT_THAT(std::stoi(textAt("Coins/Number")), testing::AllOf(testing::Gt(500), testing::Lt(1100)));
    game->wait(0.4f);
    EXPECT_EQ(textAt("Coins/Number"), "1100");

    const Node& counter = *world().findNode("Coins");
    // Taken before the payment is tried, so that the shake shows as a departure from this place
    // and its end as an exact return.
    const Vec2 rest = counter.position();
    game->tap("pay");
    game->wait(0.2f);
    EXPECT_NE(counter.position(), rest);
    game->wait(0.5f);
    EXPECT_EQ(counter.position(), rest);
    EXPECT_EQ(GamePref::getCoin(), 1100);
}

}  // namespace
