/*
 * Keeps the player's choice in a stored preference, shown by default, and drives the panel's
 * "show" flag from it.
 */
#include "battle/items/ItemPanelButton.h"

#include "battle/items/ItemPanelController.h"
#include "core/prefs/GamePreference.h"
#include "engine/animation/StateAnimator.h"

namespace {

const GameBooleanPreference kShown{ItemPanelButton::panelKey, true};

}  // namespace

void ItemPanelButton::showPanel() {
    // The children must be switched on before setShow, because the panel ignores this call once
    // "show" is set.
    panel->showPanel(true);
    setShow(true);
}

void ItemPanelButton::initShowPanel() {
    panel->node().setAnchoredPosition(shownPosition);
    setShow(true);
}

void ItemPanelButton::initHidePanel() {
    panel->node().setAnchoredPosition(hiddenPosition);
    // Clear "show" first, or the panel would ignore the next call and keep its children active.
    panel->get<StateAnimator>().set("show", false);
    panel->showPanel(false);
}

bool ItemPanelButton::isShow() {
    return kShown.getValue();
}

void ItemPanelButton::setShow(bool show) {
    panel->get<StateAnimator>().set("show", show);
    kShown.setValue(show);
}
