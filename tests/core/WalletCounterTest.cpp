/*
 * Checks the coin and diamond counters: how they roll to a new balance, shake when a price is too
 * high, and open their shops. Purchases go through real taps on a button, while earnings go
 * straight to the wallet, and the tests read the label texts and node positions. Game time stands
 * still throughout, so all movement seen here runs on real time.
 */
#include "core/prefs/GamePref.h"
#include "core/ui/wallet/CoinController.h"
#include "core/ui/wallet/DiamondController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "support/MockMenus.h"

namespace {

/// Both counters on a paused screen, with 500 coins and no diamonds.
class WalletCounters : public EngineTest {
protected:
    static constexpr Vec2 kCoinPlace{100, 50};

    WalletCounters() {
        gameTime().scale = 0;
        // The members, counters included, are already built when this body runs, so these frames
        // let them show the opening balance.
        frames();
    }

    /// A button that costs that much.
    void tapToBuy(Currency currency, int price) {
        Node& button = canvas.addChild("buy").sized({40, 40});
        button.add<Text>().takesTouches = true;
        // The button stays on the canvas after this call, so its handler holds copies of currency
        // and price. It adds 1 for a payment that went through and 0 otherwise.
        button.add<Button>().onClick.add([=, this] { bought += wallet::tryPay(currency, price); });
        tap({});
    }

    Node& canvas = world().addNode("canvas").add<Canvas>().node();
    Node& coins = canvas.addChild("coins").at(kCoinPlace);
    // Members are created in the order they are declared. Each label therefore exists before the
    // counter that writes to it is added.
    Text& coinText = coins.addChild("Label").add<Text>();
    CoinController& coinCounter = coins.add<CoinController>();
    Node& diamonds = canvas.addChild("diamonds");
    Text& diamondText = diamonds.addChild("Number").add<Text>();
    DiamondController& diamondCounter = diamonds.add<DiamondController>();
    int bought = 0;
};

}  // namespace

TEST_F(WalletCounters, CountWhatIsPaidAndEarned) {
    tapToBuy(Currency::Coins, 500);
    wallet::earn(Currency::Diamonds, 40);
    EXPECT_EQ(bought, 1);
    wait(0.3f);
    // Half of the way after 0.3 seconds, so a full count takes about 0.6.
    EXPECT_NEAR(std::stoi(coinText.text), 250, 50);
    EXPECT_NEAR(std::stoi(diamondText.text), 20, 4);
    wait(0.4f);
    EXPECT_EQ(coinText.text, "0");
    EXPECT_EQ(diamondText.text, "40");
}

TEST_F(WalletCounters, ShakeForWhatIsTooDearAndNeverDrift) {
    // A popup's own counter, laid over the one beneath it.
    Node& cover = canvas.addChild("cover").at(kCoinPlace);
    cover.addChild("Label").add<Text>();
    cover.add<CoinController>();
    for (int attempt = 0; attempt < 5; ++attempt) {
        tapToBuy(Currency::Coins, 501);
        CoinController::NotEnoughCoinAll();
        // Shorter than a shake, so every attempt starts while the last one is still running. If a
        // shake took the displaced position for its resting place, the counter would wander off.
        wait(0.2f);
        EXPECT_NE(coins.position(), kCoinPlace);
        EXPECT_EQ(cover.position(), coins.position()) << "the two must shake as one";
        EXPECT_EQ(diamondText.node().position(), Vec2());
    }
    wait(0.4f);
    EXPECT_EQ(coins.position(), kCoinPlace);

    tapToBuy(Currency::Diamonds, 1);
    wait(0.2f);
    // For diamonds only the number shakes and its parent stays put; for coins the whole counter
    // moves.
    EXPECT_NE(diamondText.node().position(), Vec2());
    EXPECT_EQ(diamonds.position(), Vec2());
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(GamePref::getCoin(), 500);
}

TEST_F(WalletCounters, ADelayedRefreshShowsTheBalanceOfItsCall) {
    GamePref::addCoin(100);
    coinCounter.addCoin(100, 1.4f);
    // Raises the stored balance to 601 before the delayed refresh is due. The label must still end
    // at 600, the balance at the moment of the call.
    GamePref::addCoin(1);
    wait(1.3f);
    EXPECT_EQ(coinText.text, "500");
    wait(1);
    EXPECT_EQ(coinText.text, "600");
}

TEST_F(WalletCounters, OneHiddenInMidCountComesBackWithThePresentBalance) {
    wallet::earn(Currency::Coins, 100);
    wait(0.2f);
    coins.setActive(false);
    wallet::earn(Currency::Coins, 400);
    coins.setActive(true);
    // Correct on activation, before any frame. The wait below makes sure that the interrupted
    // count to 600 does not carry on and overwrite it.
    EXPECT_EQ(coinText.text, "1000");
    EXPECT_EQ(coinCounter.currentCoin, 1000);
    wait(1);
    EXPECT_EQ(coinText.text, "1000");
}

TEST_F(WalletCounters, EachKeepsOneShopOnTheTopCanvas) {
    resources().addTemplate("ShopCoins", [](Node&) {});
    const Node& top = world().addNode("top").add<Canvas>(1).node();
    MockMenus menus;
    std::vector<std::pair<int, ShopTab>> opened;
    EXPECT_CALL(menus, showShopTab).WillRepeatedly([&](const Node& shop, ShopTab tab) {
        // The top canvas has no other children, so the sibling index tells the two shops apart.
        // Index 0 appearing again on the third call means that the coin shop was reused.
        opened.emplace_back(shop.siblingIndex(), tab);
    });

    coinCounter.showArmor();
    diamondCounter.showShopDiamond();
    coinCounter.showShopCoin();
    EXPECT_EQ(top.childCount(), 2);
    EXPECT_EQ(opened,
              (decltype(opened){{0, ShopTab::Characters}, {1, ShopTab::Diamonds}, {0, ShopTab::Coins}}));
}
