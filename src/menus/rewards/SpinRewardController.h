#pragma once

#include "menus/rewards/CountdownCopy.h"

class SpinController;

/// The three ways to turn the wheel, and the countdown to the free one.
class SpinRewardController : public Component {
public:
    /// The price of a spin.
    static constexpr int spinCoin = 500;

    Ref<SpinController> spin;
    /// Inactive: each wait is counted by a copy.
    Ref<CountdownController> countdownTemplate;
    /// Each has a `StateAnimator` with the flag "show", takes no presses while that is off, and holds a
    /// button.
    Ref<Node> freeSpinButton;
    Ref<Node> videoSpinButton;
    Ref<Node> coinSpinButton;

    void freeSpin();
    void videoSpin();
    void coinSpin();

    void updateSpinButtons();
    void newCountdown();

private:
    void firstFrame() override;
    void greyCoinSpinWhileShort() const;

    Routine turnWheel();
    Routine turnWheelForFree();

    CountdownCopy countdown_;
};
