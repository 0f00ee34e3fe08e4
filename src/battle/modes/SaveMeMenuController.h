#pragma once

#include "battle/modes/ContinueOffer.h"

class Text;

/// The first continue, for coins. Its "Panel/Content/VideoButton" works only once the web has answered.
class SaveMeMenuController : public ContinueOffer {
public:
    SaveMeMenuController() : ContinueOffer(1) {}

    int coinCost = 500;

    void startUI() override;
    void buyByCoin() { buyFor(Currency::Coins, coinCost); }

private:
    Routine probeConnection();
};

/// The second continue, for diamonds.
class SaveMeMenuController2 : public ContinueOffer {
public:
    SaveMeMenuController2() : ContinueOffer(0.3f) {}

    int diamondCost = 10;
    Ref<Text> DiamondNumber;

    void buyByDiamond() { buyFor(Currency::Diamonds, diamondCost); }

private:
    void whenCreated() override;
};
