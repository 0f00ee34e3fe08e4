#pragma once

#include <array>

#include "core/scene/Popup.h"
#include "menus/rewards/Reward.h"

class Text;

/// The popup of the daily chain of three videos, each with its own reward.
class FreeVideoBenefitController : public Component {
public:
    static constexpr char kTemplate[] = "Free Video Benefit";
    static constexpr char FreeVideoBenefitKey[] = "FVBenefit";

    static constexpr int bonusCoin1 = 200;
    static constexpr int bonusDiamond2 = 20;
    static constexpr int bonusCoin3 = 500;
    static constexpr auto kSteps =
        std::to_array<Reward>({{.coins = bonusCoin1}, {.diamonds = bonusDiamond2}, {.coins = bonusCoin3}});

    Ref<Popup> popup;
    /// The panel of each step.
    Ref<Node> Content1, Content2, Content3;
    /// The labels that state each step's amount.
    std::vector<Ref<Text>> Coin1Text, Diamond2Text, Coin3Text;
    /// With the step's index.
    Event<int> onStepGranted;

    /// A step is left today. This is what starts the chain over on a new day: ask it before showing.
    static bool isAvailable();
    static FreeVideoBenefitController& ShowNotification();
    static int GetFreeVideoBenefitCount();
    static void SetVideoBenefitCount(int Count);

    void SetView(int index);
    void Button1Clicked() { watchStep(0); }
    void Button2Clicked() { watchStep(1); }
    void Button3Clicked() { watchStep(2); }

private:
    void firstFrame() override;
    void whenDisabled() override { node().destroy(); }

    void watchStep(int step);
    void grantStep(int step);
};
