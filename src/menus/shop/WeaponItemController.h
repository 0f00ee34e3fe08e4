#pragma once

#include "core/catalogue/WeaponPref.h"
#include "menus/shop/ShopCard.h"

/// The shop's card of one weapon. It fills its children "Name" and "Info", and shows "Locked" or "Enabled".
class WeaponItemController : public ShopCard {
public:
    explicit WeaponItemController(int WeaponID) : WeaponID(WeaponID) {}

    int WeaponID;
    /// Optional: a node whose tweens end when the card is put away.
    Ref<Node> coinShaking;

    void buyButtonClicked();
    void activeButtonClicked();
    /// A trial match, after a rewarded video.
    void trialButtonClicked();

    void updateUI();
    static void updateUIAll();

private:
    void whenCreated() override;
    void whenEnabled() override;
    void whenDisabled() override;

    const WeaponPref::WeaponProperty& property() const { return WeaponPref::weapons().at(WeaponID); }
    Node& lockedView() const { return node().child("Locked"); }
    Node& enabledView() const { return node().child("Enabled"); }
};
