#include "core/scene/SceneManager.h"
#include "engine/animation/SkeletonAnimator.h"
#include "menus/offers/BuyArmorNotificationController.h"
#include "menus/offers/CharacterFreeTrialController.h"
#include "menus/shop/ShopCharacterAnimationImageController.h"
#include "support/BattleTest.h"
#include "support/ShopTest.h"

namespace {

using Offer = BuyArmorNotificationController;
using FreeTrial = CharacterFreeTrialController;
using testing::Pair;

class Offers : public ShopTest {
protected:
    /// The title of the offer that follows that many game overs, or nothing.
    std::string afterGameOvers(int count) {
        for (int i = 0; i < count; ++i) Offer::ShowEnoughCoinNotification();
        game->wait(0.5f);
        return textAt("Details/Title");
    }
    void dismiss() {
        game->key(Key::Escape);
        game->wait(0.5f);
    }
    static void ownAllBut(int lacking) {
        for (const auto& character : ShopArmorList::armors()) {
            if (character.index != lacking) character.pref().buy();
        }
    }
};

class LentCharacter : public Offers, public BattleTest {
protected:
    static float healthOf(int character) { return 100 + armor(character).boostHealth; }
};

}  // namespace

TEST_F(Offers, EveryFifthGameOverOffersTheDearestThatTheCoinsWouldBuy) {
    setWallet(7'499, 5'000);
    EXPECT_EQ(afterGameOvers(6), "");
    setWallet(8'999, 0);
    EXPECT_EQ(afterGameOvers(1), "YOU CAN AFFORD SANTA!");
    dismiss();

    setWallet(20'000, 0);
    EXPECT_EQ(afterGameOvers(4), "");
    EXPECT_EQ(afterGameOvers(1), "YOU CAN AFFORD GUARDIAN!");
    snapshot("offer-coins");
    abandonVideo("BuyVideoAds");
    watchVideo("BuyVideoAds");
    EXPECT_EQ(textAt("BuyVideoAds/Label/Text"), "(1/20)");
    doubleTap("BuyCoin");
    game->wait(0.5f);
    EXPECT_THAT(balances(), Pair(11'000, 0));
    EXPECT_EQ(equipped(), Guardian);
    EXPECT_EQ(world().root().findBelow<Offer>(Search::IncludeInactive), nullptr);
}

TEST_F(Offers, TheRandomOfferSellsWhatIsLackingAndThenHasNothingLeft) {
    ownAllBut(Witch);
    setWallet(1'000'000, 499);
    EXPECT_EQ(afterGameOvers(5), "") << "coins do not buy her";
    Offer::ShowNotification();
    EXPECT_EQ(BuyArmorNotificationPref::GetArmorNotificationCount(), 0);
    tap("BuyDiamond");
    game->wait(1);
    EXPECT_EQ(textAt("Details/Title"), "MEET WITCH!");
    EXPECT_FALSE(canTap("BuyCoin") || canTap("BuyVideoAds") || owns(Witch));
    snapshot("offer-diamonds");

    game->giveDiamonds(1);
    tap("BuyDiamond");
    game->wait(0.5f);
    EXPECT_EQ(equipped(), Witch);
    EXPECT_FALSE(Offer::IsNotificationAvailable() || FreeTrial::isNotificationAvailable());
    Offer::ShowNotification();
    EXPECT_EQ(world().find<Offer>(), nullptr);
}

TEST_F(Offers, AFreeTrialLendsACharacterForAWholeVideoOnceInARun) {
    for (const char* match : {scenes::kPlayingLeft, scenes::kPlayingRight})
        world().addScene(match, [](Node&) {});
    ownAllBut(Cowboy);
    FreeTrial::ShowNotification();
    abandonVideo("ButtonClicked");
    EXPECT_EQ(textAt("Details/Title"), "One battle as Cowboy!");
    EXPECT_EQ(FreeTrial::getNotificationCount(), 1);
    snapshot("free-trial");

    watchVideo("ButtonClicked");
    EXPECT_THAT(world().sceneName(), testing::StartsWith(scenes::kPlayingLeft));
    EXPECT_EQ(ShopArmorList::GetNextUseArmor(), Cowboy);
    EXPECT_FALSE(owns(Cowboy) || FreeTrial::isNotificationAvailable());
}

TEST_F(LentCharacter, FightsTheBattleOfTheVideoAndNoOther) {
    ownAllBut(Cowboy);
    ShopArmorList::setCurrentArmor(Guardian);
    FreeTrial::ShowNotification();
    watchVideo("ButtonClicked");
    ASSERT_THAT(world().sceneName(), testing::StartsWith(scenes::kPlayingLeft));
    awaitArcher();
    EXPECT_EQ(player().health().maximumHealth, healthOf(Cowboy)) << "the battle of the video is not Cowboy's";

    for (const int battle : {2, 3}) {
        startMatch();
        EXPECT_EQ(player().health().maximumHealth, healthOf(Guardian))
            << "battle " << battle << " of the run is fought as the lent Cowboy, not the equipped Guardian";
    }
}

TEST_F(Offers, EveryPictureShowsItsSkillAndIdlesAgainWhileTimeStandsStill) {
    gameTime().scale = 0;
    for (const auto& character : ShopArmorList::armors()) {
        SCOPED_TRACE(character.name);
        const auto& picture = ShopCharacterAnimationImageController::place(character, world().root());
        const auto plays = [&](const char* name) {
            return waitUntil([&] { return picture.skeleton->currentAnimation(0) == name; }, 7.1f);
        };
        EXPECT_TRUE(plays("iddle") && plays("skill") && plays("iddle"));
        picture.node().destroy();
    }
}
