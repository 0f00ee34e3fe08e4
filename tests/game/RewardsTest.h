/*
 * Supplies a base for reward tests that measures what a reward gives as the difference between two
 * snapshots of the player's goods. The fixture keeps the last snapshot, and each reading replaces
 * it, so consecutive readings split the changes between them without overlap. Helpers for
 * restarts, passing time and broken-off videos set the scene between readings.
 */
#pragma once

#include "core/catalogue/ItemPref.h"
#include "engine/base/WallClock.h"
#include "menus/rewards/OnlineGiftPref.h"
#include "menus/rewards/SpinRewardPref.h"
#include "support/MenuTest.h"

/// Everything that a reward can add to.
struct Goods {
    std::int64_t coins = 0;
    int diamonds = 0;
    int health = 0;
    int superDamage = 0;
    int shield = 0;
    int freeze = 0;

    static Goods held() {
        return {GamePref::getCoin(),       GamePref::getDiamond(),
                ItemPref::getHealthItem(), ItemPref::getSuperDamageItem(),
                ItemPref::getShieldItem(), ItemPref::getFreezeItem()};
    }

    // Subtracts field by field, so anything spent comes out negative: 30 coins after 50 gives -20.
    Goods operator-(const Goods& other) const {
        return {coins - other.coins,   diamonds - other.diamonds,
                health - other.health, superDamage - other.superDamage,
                shield - other.shield, freeze - other.freeze};
    }
    bool operator==(const Goods&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Goods& goods) {
        return out << goods.coins << " coins, " << goods.diamonds << " diamonds, items " << goods.health
                   << '/' << goods.superDamage << '/' << goods.shield << '/' << goods.freeze;
    }
};

class RewardsTest : public MenuTest {
protected:
    /// What has changed since the last call.
    Goods gained() {
        // The same snapshot is the result's upper end and the next baseline, so no change is
        // counted twice.
        const Goods now = Goods::held();
        return now - std::exchange(held_, now);
    }

    /// A restart, and what a new process would forget.
    void relaunch() {
        // These two times are held in statics, which outlive a restart inside one test process and
        // have to be cleared by hand.
        restart();
        OnlineGiftPref::resetOnlineGiftTime();
        SpinRewardPref::resetSpinTime();
    }

    /// Lets running time pass without its frames, so no countdown on screen sees it.
    static void leap(float seconds) { gameTime().beginFrame(seconds); }
    static void passDays(int days) { wallClock().shift(std::chrono::days(days)); }

    void doubleTap(const std::string& name) {
        ASSERT_TRUE(waitUntil([&] { return canTap(name); })) << name;
        game->wait(0.4f);
        // The point is read once, so the second press lands there even if the first one removed
        // the button.
        const Vec2 point = game->findButton(name)->touchPoint;
        for (int i = 0; i < 2; ++i) {
            game->press(point);
            game->release(point);
            game->wait(0.05f);
        }
    }

    void abandonVideo(const std::string& button) {
        tap(button);
        game->wait(1);
        tap("close");
        // Waits out the full length after closing, so a reward paid by mistake would have arrived
        // before the caller checks.
        game->wait(StandInVideos::kSeconds);
    }

private:
    Goods held_ = Goods::held();
};
