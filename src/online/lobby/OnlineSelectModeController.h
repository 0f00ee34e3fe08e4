#pragma once

#include "engine/draw/Text.h"

class OnlineSelectBetController;

/// The choice of the kind of match.
class OnlineSelectModeController : public Component {
public:
    Ref<OnlineSelectBetController> selectBetView;
    /// Optional. How many are playing each mode, as of the moment the panel appears.
    Ref<Text> countdownNumber;
    Ref<Text> survivalNumber;

    void show() { node().setActive(true); }
    void hide() { node().setActive(false); }

    void Countdown();
    void Survival();

private:
    void whenEnabled() override;
    void toStake();
};
