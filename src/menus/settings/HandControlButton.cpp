/*
 * Stores the chosen side, then redraws from the stored value, so the picture follows the
 * preference itself.
 */
#include "menus/settings/HandControlButton.h"

#include "core/prefs/GamePref.h"

void HandControlButton::setLeftHand(bool isLeftHand) {
    GamePref::setLeftHand(isLeftHand);
    refresh();
}

void HandControlButton::refresh() {
    const bool left = GamePref::isLeftHand();
    node().child("LeftHand").setActive(left);
    node().child("RightHand").setActive(!left);
}
