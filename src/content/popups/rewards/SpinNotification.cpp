/*
 * Builds the notice that a free spin is waiting: the wheel's picture on the left, the offer and
 * its button on the right. Both the button and the close button call the controller, so leaving
 * passes through it too.
 */
#include "content/kit/Kit.h"
#include "content/kit/Wheel.h"
#include "content/popups/Popups.h"
#include "menus/rewards/SpinNotificationController.h"

void buildSpinNotification(Node& root) {
    auto [popup, body] = kit::popup(root, "SpinTitle", {470, 280});
    auto& notice = root.add<SpinNotificationController>();
    notice.popup = popup;

    Node& wheel = kit::wheelPicture(body).pinned(anchor::kLeft, {112, -4});
    wheel.setScale(0.62f);
    // The scale applies to the whole picture, but just its disc turns; the other parts of the
    // wheel stay still.
    kit::spin(wheel.child("Disc"), 20);

    Node& offer = body.addChild("Offer").stretched(232, 0, 4, 10);
    kit::caption(offer, "Headline", "SpinFree", 32).pinned(anchor::kTop, {0, -36});
    kit::paragraph(offer, "Description", "SpinNotice").stretched(0, 56, 0, kit::kButtonHeight + 12);
    kit::button(kit::pulse(kit::buttonRow(offer)), "ButtonClicked", kit::Primary, "SpinNow", "icon-wheel")
        .sized({170, kit::kButtonHeight})
        .wire(notice, &SpinNotificationController::ButtonClicked);
    kit::closeButton(popup).wire(notice, &SpinNotificationController::close);
}
