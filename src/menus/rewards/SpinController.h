#pragma once

#include <array>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "menus/rewards/Reward.h"
#include "menus/rewards/SpinEngine.h"

/// Draws a prize, has the `SpinEngine` of its node turn to it and pays it when the wheel stops, or as soon as
/// the player leaves.
class SpinController : public Component {
public:
    static constexpr std::array<Reward, SpinEngine::divideNumber> kPrizes{{
        {.coins = 250},
        {.health = 1},
        {.coins = 450},
        {.superDamage = 5},
        {.coins = 750},
        {.freeze = 6},
        {.coins = 1200},
        {.shield = 9},
        {.coins = 2100},
        {.health = 2, .superDamage = 2, .shield = 2, .freeze = 2},
    }};
    static constexpr int kTicks = 25;

    AudioClip CoinSound;
    AudioClip ItemSound;
    AudioClip Scrolling;
    Ref<AudioSource> audioSource;
    /// From the fraction of the ticks to the fraction of the spin's time.
    Curve SpinSoundCurve;

    Event<> onSpinStarted;
    /// With the prize's index.
    Event<int> onPrizeWon;

    bool isIdle() const { return !owed_; }
    /// Answers how many seconds the wheel will turn, or 0 and does nothing while it turns already.
    float spin();
    void applyReward(int index);

private:
    void whenDestroyed() override { payOnLeaving(); }
    void whenAppQuits() override { payOnLeaving(); }

    void scheduleTicks(float duration);
    Routine payWhenStopped();
    void payOnLeaving();

    /// The prize that the wheel is turning to.
    std::optional<int> owed_;
};
