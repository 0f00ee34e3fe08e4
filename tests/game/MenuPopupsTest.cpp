/*
 * Checks which popup opens by itself on the start scene, and how often one may. A visit loads an
 * empty scene, lets time pass there, loads the start scene and reads the names of the active
 * children of `Popups`. The first test takes the reasons for a popup away one by one to uncover
 * the next in rank; the others vary the waiting time, the purchases and the stored queue of
 * notifications.
 */
#include "content/kit/Stage.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/ShopChestList.h"
#include "core/scene/SceneManager.h"
#include "core/services/GlobalFunction.h"
#include "engine/storage/PreferenceStore.h"
#include "menus/rewards/DailyRewardPref.h"
#include "menus/rewards/SpinRewardPref.h"
#include "menus/start/MenuPopupPriority.h"
#include "menus/start/StartScreenNotificationController.h"
#include "support/GameTest.h"

namespace {

using Notifications = StartScreenNotificationController;
using testing::ElementsAre;

constexpr char kNothing[] = "";
constexpr char kOffer[] = "Buy Armor Notification";
constexpr char kVideos[] = "Free Video Benefit";
constexpr char kTrial[] = "Character Free Trial";

class MenuPopupsTest : public GameTest {
protected:
    /// The names of the popups that are open, run together.
    static std::string openPopups() {
        // Two popups open at once would give a joined name that equals none of the expected ones,
        // so each comparison also checks that at most one is open.
        std::string names;
        for (const Node* popup : world().findNode("Popups")->children()) {
            if (popup->isActive()) names += popup->name;
        }
        return names;
    }

    /// What opens by itself on a visit to the start scene after that many seconds elsewhere.
    std::string visitAfter(float seconds) {
        loadTestScene([](Node&) {});
        game->wait(seconds);
        game->load(scenes::kStart);
        return openPopups();
    }

    // The daily reward is marked as taken first, since it would open instead. Visits come 31
    // seconds apart, just past the thirty that attempts share.
    std::vector<std::string> notifications(int visits) {
        DailyRewardPref::setTodayRewarded();
        std::vector<std::string> popups;
        popups.reserve(visits);
        for (int visit = 0; visit < visits; ++visit) popups.push_back(visitAfter(31));
        return popups;
    }
};

TEST_F(MenuPopupsTest, OnlyTheMostPressingPopupOpens) {
    // The chest stays in stock until the end, so the daily reward and the spin are seen to outrank
    // it.
    ShopChestList::chests().front().addNumber(1);
    EXPECT_EQ(visitAfter(SpinRewardPref::spinWaitTime), "Daily Reward");

    DailyRewardPref::setTodayRewarded();
    EXPECT_EQ(visitAfter(0), "Spin Notification");
    tap("close");
    EXPECT_EQ(visitAfter(0), kNothing) << "an unused spin holds the rest back";

    SpinRewardPref::resetSpinTime();
    EXPECT_EQ(visitAfter(0), "Open Chest Popup");

    ShopChestList::chests().front().addNumber(-1);
    EXPECT_EQ(visitAfter(0), kOffer);
}

TEST_F(MenuPopupsTest, AllMenusShareOneAttemptInThirtySeconds) {
    DailyRewardPref::setTodayRewarded();
    EXPECT_EQ(visitAfter(0), kOffer);
    EXPECT_EQ(visitAfter(29), kNothing);
    EXPECT_EQ(visitAfter(2), kVideos);

    game->wait(31);
    loadTestScene([](Node& root) {
        kit::stage(root, kit::Scenery::Menu).interface.add<StartScreenNotificationChecker>();
    });
    EXPECT_EQ(openPopups(), kTrial);
    EXPECT_EQ(visitAfter(10), kNothing);

    // The trial opened 10 seconds ago, so this visit is at 31 and makes an attempt, which finds an
    // empty queue. Counted from there, the next visits are at 20 and 31 seconds.
    Notifications::SetNotificationQueue({});
    EXPECT_EQ(visitAfter(21), kNothing);
    Notifications::SetNotificationQueue({0, 1, 2});
    EXPECT_EQ(visitAfter(20), kNothing) << "a fruitless attempt restarts the clock too";
    EXPECT_EQ(visitAfter(11), kOffer);
}

TEST_F(MenuPopupsTest, NotificationsTakeTurns) {
    EXPECT_THAT(notifications(4), ElementsAre(kOffer, kVideos, kTrial, kOffer));
}

TEST_F(MenuPopupsTest, TheOnlyKindWithSomethingToOfferIsNotRepeated) {
    for (const auto& armor : ShopArmorList::armors()) armor.pref().buy();
    EXPECT_THAT(notifications(3), ElementsAre(kVideos, kNothing, kNothing));
}

TEST_F(MenuPopupsTest, ASuppliedQueueIsKeptAndItsUnknownKindsAreSkipped) {
    // No kind has the number 7 or -1, which leaves 2 and 0 to take turns.
    GlobalFunction::queueDialogNotification({7, 2, -1, 0});
    restart();
    EXPECT_THAT(notifications(3), ElementsAre(kTrial, kOffer, kTrial));
}

TEST_F(MenuPopupsTest, AnUnreadableQueueIsTheBuiltInOne) {
    // One bad element rejects the whole list: the last string gives 0, 1, 2 and not just its
    // readable 2.
    for (const char* stored :
         {"", "{\"value\":[2,", "[2,0]", "{}", "{\"value\":2}", "{\"value\":[2,\"0\"]}"}) {
        prefs().setString("SSNqueue", stored);
        EXPECT_THAT(Notifications::GetNotificationQueue(), ElementsAre(0, 1, 2)) << stored;
    }
    Notifications::SetNotificationQueue({2, 0});
    EXPECT_EQ(prefs().getString("SSNqueue"), "{\"value\":[2,0]}");
}

}  // namespace
