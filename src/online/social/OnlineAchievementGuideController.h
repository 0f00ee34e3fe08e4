#pragma once

#include "engine/draw/Text.h"

/// Lists what the five top ranks pay. The lines of the first three end in a gap for a coin and "+ 1" for
/// their chest; content draws the two.
class OnlineAchievementGuideController : public Component {
public:
    static constexpr int kRanksWithChest = 3;

    Ref<Text> Top1;
    Ref<Text> Top2;
    Ref<Text> Top3;
    Ref<Text> Top4;
    Ref<Text> Top5;

private:
    void firstFrame() override;
};
