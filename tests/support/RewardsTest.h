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
        const Goods now = Goods::held();
        return now - std::exchange(held_, now);
    }

    /// A restart, and what a new process would forget.
    void relaunch() {
        restart();
        OnlineGiftPref::resetOnlineGiftTime();
        SpinRewardPref::resetSpinTime();
    }

    /// Lets running time pass without its frames, so no countdown on screen sees it.
    static void leap(float seconds) { gameTime().beginFrame(seconds); }
    static void passDays(int days) { wallClock().shift(std::chrono::days(days)); }

private:
    Goods held_ = Goods::held();
};
