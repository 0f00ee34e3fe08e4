/*
 * Builds two popups, one that asks for a rating and one that takes a gift code, and registers a
 * builder for each under its controller's template. Each builder puts the controller on the root
 * it is given, then wires the buttons to it. Both popups are destroyed after hiding, so nothing
 * typed or shown in them carries over to the next opening.
 */
#include "content/popups/GoodwillPopups.h"

#include "content/kit/Kit.h"
#include "engine/scene/Resources.h"
#include "menus/rewards/GiftCodePopupController.h"
#include "menus/rewards/RateMeController.h"
#include "menus/start/OnlineButtonCameraController.h"

namespace {

constexpr int kStars = 5;
constexpr int kLongestCode = 24;

/// An arch, on which the stars pop up one after another.
void addStars(Node& stars) {
    for (int i = 0; i < kStars; ++i) {
        // Counts from the middle star, -2 to 2, which works out evenly because `kStars` is odd.
        const auto fromMiddle = static_cast<float>(i - kStars / 2);
        // The sizes run 52, 61, 70, 61, 52. The heights drop with the square of the distance, 4, 1
        // and -8, and the outer stars lean by 18 degrees, which together give the arch.
        Node& star = kit::icon(stars, "Star", "icon-star", 70 - 9 * std::abs(fromMiddle));
        star.at({58 * fromMiddle, 4 - 3 * fromMiddle * fromMiddle}).setRotation(-9 * fromMiddle);
        // The delays 3, 5, 7, 9 and 11 make the stars appear from left to right.
        kit::popIn(star, 3 + 2 * i);
    }
}

/// Lets the player type without tapping the field first.
class FocusAtOnce : public Component {
    void firstFrame() override { get<InputField>().beginEditing(); }
};

void buildRateMe(Node& root) {
    auto [popup, body] = kit::popup(root, "RateMeTitle", {420, 272}, kit::AfterHiding::Destroy);
    auto& rateMe = root.add<RateMeController>();
    addStars(kit::showcase(body, "Stars").pinned(anchor::kTop, {0, -48}).sized({380, 88}));
    // The top margin of 96 clears the stars, which end at 92, and the bottom one clears the row of
    // buttons. The text itself is left to the controller.
    rateMe.Description = kit::paragraph(body).stretched(8, 96, 8, kit::kButtonHeight + 4);

    Node& buttons = kit::buttonRow(body);
    kit::button(buttons, "never", kit::Quiet, "RateMeNever").wire(rateMe, &RateMeController::never);
    // The back key presses "later", so leaving that way counts as putting the question off, not as
    // a refusal.
    kit::pressOnBackKey(
        *kit::button(buttons, "later", kit::Secondary, "RateMeLater").wire(rateMe, &RateMeController::later));
    kit::button(buttons, "rate", kit::Primary, "RateMeRate").wire(rateMe, &RateMeController::rate);
}

void buildGiftCode(Node& root) {
    auto [popup, body] = kit::popup(root, "GiftCodeTitle", {420, 226}, kit::AfterHiding::Destroy);
    auto& giftCode = root.add<GiftCodePopupController>();
    root.add<ShowHideOnlineButtonCamera>();

    Node& window = kit::showcase(body, "Picture").pinned(anchor::kTopLeft, {56, -54}).sized({104, 100});
    kit::bob(kit::icon(window, "Ticket", "icon-gift-code", 78).at({0, -1}));
    kit::paragraph(body, "Description", "GiftCodeDescription")
        .pinned(anchor::kTopRight, {-136, -28})
        .sized({264, 48});

    const auto field =
        kit::inputField(body, "Code", "GiftCodeHint", 264).pinned(anchor::kTopRight, {-136, -83});
    field->characterLimit = kLongestCode;
    // The keyboard's submit and the button below share one handler.
    field->onSubmit.wire(giftCode, &GiftCodePopupController::RedeemButton);
    giftCode.Text = field;
    // The field must not stay in editing once the popup hides, since it is about to be destroyed.
    popup.popupEvent.onHide.wire(*field, &InputField::endEditing);
    field.node().add<FocusAtOnce>();

    kit::button(kit::buttonRow(body), "RedeemButton", kit::Primary, "GiftCodeRedeem")
        .sized({170, kit::kButtonHeight})
        .wire(giftCode, &GiftCodePopupController::RedeemButton);
    kit::closable(popup);
}

}  // namespace

void registerGoodwillPopups() {
    // Template and builder must stay paired: the builder has to add the controller whose template
    // it is registered under.
    resources().addTemplate(RateMeController::kTemplate, buildRateMe);
    resources().addTemplate(GiftCodePopupController::kTemplate, buildGiftCode);
}
