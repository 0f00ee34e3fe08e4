/*
 * Raises events on either side of each change of the animator's flag; switching the node off is
 * left to `fullyHide`.
 */
#include "core/scene/Popup.h"

#include "engine/animation/StateAnimator.h"

void Popup::show() {
    popupEvent.onPotentialShow();
    node().setActive(true);
    get<StateAnimator>().set("show", true);
    popupEvent.onShow();
}

void Popup::hide() {
    popupEvent.onPotentialHide();
    get<StateAnimator>().set("show", false);
    popupEvent.onHide();
}

void Popup::fullyHide() {
    node().setActive(false);
    onFullyHidden();
}
