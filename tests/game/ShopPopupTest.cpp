/*
 * Plays the shop through its buttons and checks what is charged, what becomes equipped, what
 * survives a restart and when closing reloads the scene behind it. Most steps in a test build on
 * the balance and the purchases left by the steps before, so their order matters. Purses are often
 * set one short of a price to show a refusal, then high enough to pay twice, so that a double tap
 * would reveal a second charge.
 */
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/modes/PlayingSceneController.h"
#include "battle/rig/StickmanUpdater.h"
#include "battle/weapons/ArrowController.h"
#include "core/catalogue/WeaponPref.h"
#include "core/scene/BackgroundAudioController.h"
#include "core/scene/SceneManager.h"
#include "menus/rewards/FreeVideoBenefitController.h"
#include "menus/shop/OpenChestPopupController.h"
#include "menus/shop/ShopCoinController.h"
#include "support/ShopTest.h"

namespace {

using testing::Contains;
using testing::Not;
using testing::Pair;

constexpr int kAxe = 1;
constexpr int kGrenade = 5;

class Shop : public ShopTest {
protected:
    /// True when closing the shop has reloaded the scene.
    bool closeReloads() {
        // The Ref empties when its node is destroyed, which is how a reload shows. The call also
        // closes the shop, so it has to be opened again afterwards.
        const Ref<Node> scene = world().findNode("Interface");
        tap("ShopCoins/Panel/close");
        game->wait(0.5f);
        EXPECT_EQ(world().find<ShopCoinController>(), nullptr);
        return !scene;
    }
    // Counts from zero, while the buttons count from one: chest(0) belongs to "Chest 1".
    static const ShopChestList::Chest& chest(int index) { return ShopChestList::chests()[index]; }
    // The character a player starts with is included, so a new profile gives 1.
    static int ownedCount() {
        return static_cast<int>(
            std::ranges::count_if(ShopArmorList::armors(), &ShopArmorList::Armor::isHasBought));
    }
};

}  // namespace

TEST_F(Shop, AWeaponIsBoughtOnceEquippedAndKept) {
    // One coin short of the grenade's 80,000, so the tap must leave the purse, the sounds and the
    // scene as they were.
    setWallet(79'999, 0);
    openShop("Weapons");
    snapshot("shop-weapons");
    pageTo("StickmanGrenade/Locked/Buy");
    tap("StickmanGrenade/Locked/Buy");
    EXPECT_EQ(GamePref::getCoin(), 79'999);
    EXPECT_THAT(audio().played(), Not(Contains("mua vat pham")));
    EXPECT_FALSE(closeReloads());

    setWallet(200'000, 0);
    openShop("Weapons");
    pageTo("StickmanGrenade/Locked/Buy");
    // The purse would cover two, so a second charge would leave 40,000 instead of 120,000.
    doubleTap("StickmanGrenade/Locked/Buy");
    EXPECT_EQ(GamePref::getCoin(), 120'000);
    EXPECT_THAT(audio().played(), Contains("mua vat pham").Times(1));
    EXPECT_TRUE(closeReloads());

    restart();
    enterMenu();
    EXPECT_EQ(WeaponPref::GetNextUseWeapon(), kGrenade);
    openShop("Weapons");
    EXPECT_NEAR(world().findNode("StickmanGrenade")->worldPosition().x, 0, 1)
        << "the list starts on its card";
    snapshot("shop-weapons-scrolled");
    // The list opened on the grenade, so the starting weapon is found by paging backwards.
    pageTo("Quiverling1/Enabled/ActiveButton", "previous");
    tap("Quiverling1/Enabled/ActiveButton");
    EXPECT_EQ(WeaponPref::GetNextUseWeapon(), 0);
    EXPECT_EQ(GamePref::getCoin(), 120'000);
    EXPECT_TRUE(closeReloads());
}

TEST_F(Shop, WhatWasBoughtGoesIntoTheNextBattle) {
    // The character takes 7,500 of this, which leaves 30,000 for the axe.
    setWallet(37'500, 0);
    SceneManager::SelectCharacter(true);
    game->wait(0.5f);
    openShop("Weapons");
    tap("StickmanAxe/Locked/Buy");
    switchTo("Characters");
    tap("santa/Unlock/buy");
    EXPECT_TRUE(closeReloads());
    EXPECT_EQ(textAt("Content/Title"), "SANTA");

    tap("Play");
    // A reference to the static, so the wait below sees the battle as soon as the new scene sets
    // it.
    const auto& battle = PlayingSceneController::instance;
    ASSERT_TRUE(waitUntil([&] { return battle && battle->player; }));
    game->wait(1);
    snapshot("battle-with-purchases");
    EXPECT_EQ(Ref(battle->player->node().findAbove<StickmanUpdater>())->stickmanName, "StickmanAxe");
    EXPECT_THAT(game->fighters(), Contains(testing::Field(&Playtest::SeenFighter::health, 110)));
}

TEST_F(Shop, CharactersAreUnlockedInThreeWaysAndLastAYear) {
    // One short of each price: 7,500 coins for santa and 500 diamonds for the witch.
    setWallet(7'499, 499);
    // Two videos short of the twenty that unlock this character.
    armor(Guardian).pref().addAds(18);
    openShop("Characters");
    snapshot("shop-characters");
    tap("santa/Unlock/buy");
    // A video broken off leaves the count at 18; the next two, watched to the end, bring it to 20
    // and unlock.
    abandonVideo("xcap/Unlock/BuyVideoAds");
    EXPECT_EQ(textAt("xcap/Unlock/BuyVideoAds/Label/Text"), "(18/20)");
    watchVideo("xcap/Unlock/BuyVideoAds");
    EXPECT_EQ(textAt("xcap/Unlock/BuyVideoAds/Label/Text"), "(19/20)");
    EXPECT_EQ(ownedCount(), 1);
    watchVideo("xcap/Unlock/BuyVideoAds");
    EXPECT_EQ(equipped(), Guardian);
    EXPECT_THAT(balances(), Pair(7'499, 499));

    setWallet(20'000, 499);
    doubleTap("santa/Unlock/buy");
    EXPECT_EQ(equipped(), Santa);
    pageTo("witch/Unlock/BuyDiamond");
    EXPECT_FALSE(canTap("witch/Unlock/buy"));
    // With 499 diamonds this is refused, so the balance below shows just santa's 7,500 taken from
    // 20,000.
    tap("witch/Unlock/BuyDiamond");
    EXPECT_THAT(balances(), Pair(12'500, 499));
    // Enough for two at 500, so a double charge would leave 100 diamonds instead of 600.
    setWallet(12'500, 1'100);
    doubleTap("witch/Unlock/BuyDiamond");
    EXPECT_THAT(balances(), Pair(12'500, 600));
    EXPECT_TRUE(closeReloads());

    // The clock's start is changed before the restart that applies it. Day 364 is still inside the
    // year, so the three unlocked characters and the starting one make 4.
    options.clockStart += std::chrono::days(364);
    restart();
    enterMenu();
    EXPECT_EQ(equipped(), Witch);
    openShop("Characters");
    snapshot("shop-characters-owned");
    tap("xcap/equip");
    EXPECT_EQ(equipped(), Guardian);
    EXPECT_EQ(ownedCount(), 4);

    // Now 366 days have gone by since the purchases: they have lapsed, and the equipped character
    // falls back to none.
    options.clockStart += std::chrono::days(2);
    restart();
    enterMenu();
    openShop("Characters");
    EXPECT_EQ(ownedCount(), 1);
    EXPECT_EQ(textAt("none/Using/Mark/Label/Value"), "Using");
    EXPECT_TRUE(canTap("santa/Unlock/buy"));
    // One video is enough, because the twenty counted earlier outlive the lapsed ownership.
    watchVideo("xcap/Unlock/BuyVideoAds");
    EXPECT_EQ(equipped(), Guardian) << "the videos watched before still count";
}

TEST_F(Shop, ATrialTakesAWholeVideo) {
    struct Case {
        const char* tab;
        const char* button;
        std::pair<int, int> weaponAndCharacter;
    };
    // The pair holds the weapon first and the character second; the side that is not on trial
    // stays 0.
    for (const Case& trial : {Case{"Weapons", "StickmanAxe/Locked/trialButtonClicked", {kAxe, 0}},
                              Case{"Characters", "santa/Trial/trailButtonClicked", {0, Santa}}}) {
        // The previous case ended in the trial scene, so each one starts again from the menu.
        enterMenu();
        openShop(trial.tab);
        // Had the broken-off video started the trial, the button would be gone and the next line
        // would fail.
        abandonVideo(trial.button);
        watchVideo(trial.button);
        EXPECT_EQ(world().sceneName(), scenes::kTrial);
        EXPECT_EQ((std::pair<int, int>(TrialArguments::weaponID, TrialArguments::armorID)),
                  trial.weaponAndCharacter);
    }
}

TEST_F(Shop, IgnoresTheBackKeyForAMomentAndThenAnimatesOut) {
    tap("showShopDiamond");
    // Pressed right after opening, the key is ignored, and the popup is still there 0.6 s later.
    game->key(Key::Escape);
    game->wait(0.6f);
    ASSERT_NE(world().find<ShopCoinController>(), nullptr);
    snapshot("shop-diamonds");
    game->key(Key::Escape);
    // The second press starts the way out: the popup is still present now and gone 0.3 s later.
    EXPECT_NE(world().find<ShopCoinController>(), nullptr);
    game->wait(0.3f);
    EXPECT_EQ(world().find<ShopCoinController>(), nullptr);
}

TEST_F(Shop, TheRacketServesOnlyWhileItsPanelShowsAndLeavesNoBallsBehind) {
    // Inactive balls count too, so `pattern` is the number present before any serve, and later
    // counts are compared with it.
    const auto balls = [] {
        return world().root().findAllBelow<ArrowController>(Search::IncludeInactive).size();
    };
    openShop("Weapons");
    const std::size_t pattern = balls();
    ASSERT_TRUE(waitUntil([&] { return balls() == pattern + 2; }));
    game->wait(0.25f);
    snapshot("shop-racket");
    game->wait(10);
    switchTo("Chests");
    game->wait(10);
    // Ten seconds on another tab would raise the count further if serving went on behind it.
    EXPECT_LE(balls(), pattern + 4);
}

TEST_F(Shop, TheWaysToEarnLeadToTheirScreensWhileTheyLast) {
    openShop("Coins");
    snapshot("shop-coins");
    // Gift comes twice, so one popup is also opened again after the others.
    for (const char* way : {"Videos", "Gift", "Daily", "Achievements", "Gift"}) {
        SCOPED_TRACE(way);
        const std::string button = std::string(way) + "/Actions/open";
        pageTo(button);
        tap(button);
        game->wait(0.5f);
        EXPECT_FALSE(canTap("Tabs/Weapons")) << "its popup covers the shop";
        game->key(Key::Escape);
        game->wait(0.5f);
        EXPECT_TRUE(canTap("Tabs/Weapons"));
    }

    switchTo("Diamonds");
    EXPECT_TRUE(canTap("Diamonds/Actions/open"));
    // Changed while the shop is open: the button has to follow without the tab being reopened.
    FreeVideoBenefitController::SetVideoBenefitCount(2);
    game->wait(0.5f);
    EXPECT_FALSE(canTap("Diamonds/Actions/open"));
    snapshot("shop-diamonds-collected");

    switchTo("Coins");
    tap("Wheel/Actions/open");
    EXPECT_EQ(world().sceneName(), scenes::kSpin);
}

TEST_F(Shop, AChestIsPaidForOnceWaitsAcrossARestartAndPaysOnce) {
    // Chest 1 costs 100, which leaves 99 after one purchase. Chest 2 costs more than 199, so its
    // tap must leave no chest waiting.
    setWallet(0, 199);
    openShop("Chests");
    snapshot("shop-chests");
    tap("Chest 2/ButtonClick");
    EXPECT_FALSE(OpenChestPopupController::IsAvailable());
    doubleTap("Chest 1/ButtonClick");
    EXPECT_THAT(balances(), Pair(0, 99));
    game->wait(0.5f);
    snapshot("chest-closed");

    tap("Open Chest Popup/Content/close");
    game->wait(0.5f);
    EXPECT_TRUE(canTap("OpenButton")) << "an unopened chest comes back";

    restart();
    enterMenu();
    // Joins the chest bought before the restart, so two are waiting.
    chest(0).addNumber(1);
    OpenChestPopupController::OpenChest();
    game->wait(0.5f);
    doubleTap("OpenButton");
    // The double tap opens one of the two: 1,000 coins are paid at once, ahead of the animation,
    // and one chest remains.
    EXPECT_THAT(balances(), Pair(1000, 99));
    EXPECT_EQ(chest(0).getNumber(), 1);
    game->wait(2.2f);
    EXPECT_EQ(textAt("Open Chest Popup/Coins/Number"), "1000");
    snapshot("chest-open");

    // Closing the first result brings up the second chest, whose popup is then dismissed in
    // mid-animation.
    tap("CloseButton");
    tap("OpenButton");
    game->key(Key::Escape);
    game->wait(1);
    EXPECT_EQ(world().find<OpenChestPopupController>(), nullptr);
    EXPECT_EQ(textAt("showShopCoin/Number"), "2000") << "though it was closed before the coins flew";
}

TEST_F(Shop, TwoPopupsForOneChestPayOnlyOnce) {
    setWallet(0, 0);
    chest(2).addNumber(1);
    // Both popups stand for the single chest, so the second has nothing to open: it must close
    // without adding to the 4,000.
    OpenChestPopupController::OpenChest();
    OpenChestPopupController::OpenChest();
    game->wait(0.5f);
    tap("OpenButton");
    tap("CloseButton");
    tap("OpenButton");
    game->wait(1);
    EXPECT_EQ(GamePref::getCoin(), 4000);
    EXPECT_EQ(world().find<OpenChestPopupController>(), nullptr);
}

TEST_F(Shop, AChestGivesOnlyCharactersThatThePlayerLacks) {
    // Buys everyone from Santa up to the one before Golem, so Golem is the single character left
    // to win.
    for (int character = Santa; character < Golem; ++character) armor(character).pref().buy();
    setWallet(0, 200);
    openShop("Chests");
    // Makes a character certain and sets the price at 100, so the 200 diamonds buy exactly two
    // chests.
    ShopChestList::updatePriceInformation({{.Coin = 10, .ArmorPercentage = 100, .DiamondPrice = 100}});

    tap("Chest 1/ButtonClick");
    tap("OpenButton");
    game->wait(1.4f);
    EXPECT_EQ(textAt("WithCharacter/Character/Caption"), "Golem");
    snapshot("chest-character");
    tap("CloseButton");

    // Nobody is left to win, so the same certain chance now falls back to the view with coins
    // alone.
    tap("Chest 1/ButtonClick");
    tap("OpenButton");
    game->wait(1.4f);
    EXPECT_EQ(textAt("CoinsAlone/Coins/Caption"), "10");
    // Held across the reload, since the volume has to be read again once the shop has closed.
    const Ref<AudioSource> music = BackgroundAudioController::i().musicSource;
    EXPECT_LT(music->volume, 1);
    tap("CloseButton");
    EXPECT_TRUE(closeReloads());
    EXPECT_TRUE(waitUntil([&] { return music->volume == 1; }));

    restart();
    EXPECT_EQ(equipped(), Golem);
    // Both chests paid 10 coins, the one with the character included, and 2 x 100 diamonds were
    // spent.
    EXPECT_THAT(balances(), Pair(20, 0));
}
