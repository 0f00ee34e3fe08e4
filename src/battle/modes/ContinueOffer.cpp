/*
 * Drives one showing of a purchase popup: startUI() opens it, and a payment, a finished video or
 * the countdown ends it. These paths check isOpen() before they act, so that the ending that comes
 * first shuts out the others.
 */
#include "battle/modes/ContinueOffer.h"

#include "core/services/GlobalFunction.h"
#include "core/ui/ChangeExclude.h"
#include "core/ui/timers/CountdownController.h"
#include "core/util/UniGOFunc.h"
#include "engine/animation/StateAnimator.h"
#include "engine/draw/Graphic.h"

void ContinueOffer::startUI() {
    node().setActive(true);
    // Cancels the delayed hiding left from an earlier purchase, which would otherwise close this
    // new showing.
    stopRoutines();
    buyCompleted = false;
    startCountdown();
    get<StateAnimator>().set("show", true);
    raycastTarget(true);
}

void ContinueOffer::buyFor(Currency currency, int price) {
    // The order matters: a popup already bought or closed must not take the price.
    if (isOpen() && wallet::tryPay(currency, price)) buyComplete();
}

void ContinueOffer::buyByAds() {
    if (!isOpen()) return;
    requestingAdvert = true;
    stopCountdown();
    GlobalFunction::saveMeRequest(
        *this, [this] { buyByAdsComplete(); }, [this] { buyByAdsFailed(); });
}

void ContinueOffer::buyByAdsComplete() {
    requestingAdvert = false;
    if (isOpen()) buyComplete();
}

void ContinueOffer::buyByAdsFailed() {
    // A second failure report finds the flag lowered and does not restart the countdown.
    if (std::exchange(requestingAdvert, false) && isOpen()) startCountdown();
}

void ContinueOffer::buyComplete() {
    buyCompleted = true;
    stopCountdown();
    get<StateAnimator>().set("show", false);
    start(UniGOFunc::delayCoroutine([this] { node().setActive(false); }, hideSeconds_));
    onBuyComplete();
    raycastTarget(false);
}

void ContinueOffer::closeMenu() {
    if (!isOpen()) return;
    stopCountdown();
    node().setActive(false);
    onClose();
    raycastTarget(false);
}

void ContinueOffer::startCountdown() {
    // A restart replaces the old counter, so that closeMenu() is not left attached to two of them.
    if (counter) counter->remove();
    counter = node().child("Panel/Content/Time/Value").add<CountdownController>(kSecondsToDecide);
    counter->onCountFinish.add(*this, &ContinueOffer::closeMenu);
    counter->resetTime();
}

void ContinueOffer::stopCountdown() {
    if (counter) counter->stop = true;
}

void ContinueOffer::raycastTarget(bool enable) {
    for (Graphic* graphic : node().findAllBelow<Graphic>(Search::IncludeInactive)) {
        if (!graphic->find<ChangeExclude>()) graphic->takesTouches = enable;
    }
}
