/*
 * Drives the battle's item panel by taps and keys and checks the effect, the stock, the purse and
 * the saved setting after each use. The table kItems describes the four items, and the tests run
 * through it with startHurt() or startDuel() to open a match and press() to use an item. An item
 * comes from the stock first and is paid for in coins once that is empty. The shop's purchases are
 * counted apart from the stock, and uses from the stock count towards a goal that pays coins.
 */
#include "battle/fighter/QuiverlingController.h"
#include "battle/items/ItemPanelController.h"
#include "battle/items/ItemStock.h"
#include "content/arenas/ItemShop.h"
#include "core/achievements/ArchievementList.h"
#include "core/catalogue/ItemPref.h"
#include "core/prefs/GamePref.h"
#include "core/ui/wallet/CoinController.h"
#include "core/util/UniGOFunc.h"
#include "engine/audio/Audio.h"
#include "engine/storage/PreferenceStore.h"
#include "support/BattleTest.h"

namespace {

using testing::Contains;

class ItemPanelTest : public BattleTest {
protected:
    // Ties together the names that one item goes by: its button in the tray, its kind in the
    // stock, its key and its price in coins. The effect is a function that looks up the current
    // fighters at each call, so the table stays valid when a new match replaces them.
    struct Item {
        const char* button;
        const char* kind;
        Key key;
        int price;
        bool (*isInEffect)();
    };
    static constexpr Item kItems[] = {
        {"health", "health", Key::Digit1, 100, [] { return player().health().fraction() == 1; }},
        {"superarrow", "superdamage", Key::Digit2, 50, [] { return player().archer()->superArrow > 0; }},
        {"shield", "shield", Key::Digit3, 150, [] { return player().shield() != nullptr; }},
        {"freeze", "freeze", Key::Digit4, 200, [] { return archers().front()->freeze(); }},
    };

    /// A new match, in which any item would help.
    void startHurt() {
        startDuel();
        // Without the wound the health item would have nothing to heal, and its effect, a full
        // bar, would already seem to be in place.
        player().health().addHealth(-60);
    }

    void press(const Item& item) {
        tap(std::string("Tray/") + item.button);
        game->wait(0.1f);
    }

    // Reaches the amount by adding the difference: with 120 coins in the purse, asking for 50 adds
    // -70.
    static void setCoins(std::int64_t coins) { GamePref::addCoin(coins - GamePref::getCoin()); }
    float placeOf(const std::string& button) { return game->findButton(button).value().area.center().x; }
};

TEST_F(ItemPanelTest, EachItemIsUsedFromTheStockThenBoughtAndNeverChargedInVain) {
    for (const Item& item : kItems) {
        SCOPED_TRACE(item.button);
        const std::string button = std::string("Tray/") + item.button;

        setCoins(item.price);
        startHurt();
        EXPECT_EQ(textAt(button + "/Number/Text"), "1");
        press(item);
        EXPECT_TRUE(item.isInEffect());
        EXPECT_EQ(itemStock(item.kind), 0);
        EXPECT_EQ(textAt(button + "/PriceLayout/Value"), std::to_string(item.price));
        audio().forgetPlayed();
        // The purse holds just enough for a purchase, yet the item is already in effect, so the
        // press must be denied and leave the coins alone.
        press(item);
        EXPECT_THAT(audio().played(), Contains("denied"));
        EXPECT_EQ(GamePref::getCoin(), item.price);

        // One coin short, and the stock is still empty from the match before, so this press can
        // only try to buy. The refusal shows as the coin counter leaving its resting place.
        setCoins(item.price - 1);
        startHurt();
        const Node& counter = world().find<CoinController>()->node();
        const Vec2 rest = counter.position();
        press(item);
        EXPECT_NE(counter.position(), rest);
        EXPECT_FALSE(item.isInEffect());

        // The same match goes on with the exact price in the purse, and this time the key is used,
        // so buying is covered by both inputs.
        setCoins(item.price);
        game->key(item.key);
        game->wait(0.1f);
        EXPECT_TRUE(item.isInEffect());
        EXPECT_EQ(GamePref::getCoin(), 0);
        EXPECT_EQ(itemStock(item.kind), 0);
        snapshot(std::string("item-") + item.button);
    }
}

TEST_F(ItemPanelTest, AnItemThatCannotHelpStaysInTheStock) {
    startDuel();
    // At full health the first item has nothing to do; after the death below none of the four has.
    // Each must keep its one piece in the stock.
    press(kItems[0]);
    player().die();
    for (const Item& item : kItems) {
        press(item);
        EXPECT_EQ(itemStock(item.kind), 1) << item.button;
    }
}

TEST_F(ItemPanelTest, AHiddenPanelStaysHiddenInTheNextMatchAndKeepsItsKeys) {
    startDuel();
    tap("switchPanel");
    game->wait(0.5f);
    EXPECT_FALSE(canTap("Tray/shield"));
    // The default of 1 differs from the expected 0, so a setting that was never saved cannot pass
    // for a hidden panel.
    EXPECT_EQ(prefs().getInt("panel", 1), 0);

    restart();
    startDuel();
    snapshot("item-panel-hidden");
    EXPECT_FALSE(canTap("Tray/shield"));
    // The key works although the button cannot be tapped. It also uses up the stocked shield,
    // which is why the button shows a price at the end.
    game->key(Key::Digit3);
    EXPECT_TRUE(player().shield());

    tap("switchPanel");
    game->wait(0.5f);
    EXPECT_TRUE(canTap("Tray/shield"));
    EXPECT_EQ(textAt("shield/PriceLayout/Value"), "150");
}

TEST_F(ItemPanelTest, ItIsMirroredForTheRightHandButStillReads) {
    startDuel();
    const float health = placeOf("Tray/health"), toggle = placeOf("switchPanel");
    startDuel(scenes::kPlayingRight);
    snapshot("item-panel-right");
    // Places are measured from the middle of the screen, so mirroring just changes the sign of x.
    EXPECT_FLOAT_EQ(placeOf("Tray/health"), -health);
    EXPECT_FLOAT_EQ(placeOf("switchPanel"), -toggle);
    press(kItems[2]);
    EXPECT_TRUE(player().shield());
    game->wait(0.5f);
    for (const Text* text : world().find<ItemPanelController>()->node().findAllBelow<Text>())
        EXPECT_FALSE(text->node().isMirrored()) << text->node().path();
}

TEST_F(ItemPanelTest, TheItemShopFillsTheCountersAndNotTheStock) {
    // At 50 coins apiece the purse runs 249, 199, 149, 99, 49, so the fifth tap, a second freeze,
    // cannot be paid and must change nothing.
    setCoins(4 * 50 + 49);
    startDuel();
    arena::itemShop(UniGOFunc::frontCanvas());
    game->wait(0.5f);
    snapshot("item-shop");
    for (const char* button : {"buyHealth", "buySA", "buyShield", "buyFreeze", "buyFreeze"}) tap(button);

    EXPECT_EQ(GamePref::getCoin(), 49);
    for (const int count :
         {GamePref::getHealth(), GamePref::getSA(), GamePref::getShield(), GamePref::getFreeze()})
        EXPECT_EQ(count, 1);
    for (const Item& item : kItems) {
        EXPECT_EQ(textAt(std::string(item.button) + "/number/text"), "1");
        EXPECT_EQ(itemStock(item.kind), 1);
    }
}

TEST_F(ItemPanelTest, ItemsUsedFromTheStockEarnAGoalThatTheStartSceneThenPaysOnce) {
    constexpr int kUses = 10;
    // Nine added to the one already in stock make the ten uses that the goal asks for.
    ItemPref::addHealthItem(kUses - 1);
    startDuel();
    for (int use = 0; use < kUses; ++use) {
        // A fresh wound before each press keeps the item useful, since one that cannot help is not
        // taken from the stock.
        player().health().addHealth(-10);
        press(kItems[0]);
    }
    ASSERT_EQ(itemStock("health"), 0);

    settle();
    const std::int64_t coins = GamePref::getCoin();
    tap("showAchievement");
    game->wait(1.5f);
    EXPECT_TRUE(shows("Use 10 items from your stock"));
    tap("Claim");
    game->wait(1);
    const auto& goals = ArchievementList::instance().archievements;
    // The goal is looked up by its script name, so the expected bonus comes from the game's own
    // list and not from a number repeated here.
    const auto& goal =
        std::ranges::find(goals, "UseItemArchievement10", &ArchievementList::ArchievementInfo::scriptName)
            ->script();
    EXPECT_EQ(GamePref::getCoin(), coins + goal.getBonusCoin());
    EXPECT_FALSE(canTap("Claim"));
    EXPECT_TRUE(shows("Use 30 items from your stock"));
}

}  // namespace
