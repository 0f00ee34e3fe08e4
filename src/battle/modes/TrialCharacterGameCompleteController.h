#pragma once

#include "core/catalogue/CharacterUnlock.h"

/// The end of a character's trial: it offers that character. Each way of getting it equips it and leads into
/// a single-player match.
class TrialCharacterGameCompleteController : public Component {
public:
    /// The holder of the animated picture.
    Ref<Node> CharacterAnimationImage;
    UnlockButtons unlockButtons;

    void show() { node().setActive(true); }
    void UpdateUI();

    void buyCoin() { buyWith(Currency::Coins); }
    void buyDiamond() { buyWith(Currency::Diamonds); }
    void BuyVideoAds();
    void close();

private:
    void firstFrame() override;

    static void buyWith(Currency currency);
    static void BuyComplete();
};
