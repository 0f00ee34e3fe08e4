#pragma once

#include "engine/scene/Component.h"

class Text;

/// The bonus for the first single-player match of a day, and the label that announces it while it is due.
class FirstPlayButtonController : public Component {
public:
    static constexpr int rewardCoin = 200;

    Ref<Text> CoinText;

    /// Pays the bonus and marks the day. The caller asks `FirstPlayPref` whether it is due.
    static void Reward();

private:
    void firstFrame() override;
};
