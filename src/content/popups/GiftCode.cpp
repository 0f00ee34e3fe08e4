/*
 * Builds the popup for entering a gift code. The field and the button lead to the same handler,
 * and the controller reads the code from the field it is given here.
 */
#include "content/kit/Kit.h"
#include "content/popups/Popups.h"
#include "menus/rewards/GiftCodePopupController.h"
#include "menus/start/OnlineButtonCameraController.h"

namespace {

constexpr int kLongestCode = 24;

/// Lets the player type without tapping the field first.
class FocusAtOnce : public Component {
    // Editing waits for the first frame, when the popup has been put together. The component must
    // sit on the field's own node.
    void firstFrame() override { get<InputField>().beginEditing(); }
};

}  // namespace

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
    // Longer input is cut off at 24 characters, so a longer code could not be entered.
    field->characterLimit = kLongestCode;
    // Submitting from the keyboard redeems just as the button does, so a change to the handler
    // affects both.
    field->onSubmit.wire(giftCode, &GiftCodePopupController::RedeemButton);
    giftCode.Text = field;
    // Editing ends as the popup hides, before the field is destroyed with it.
    popup.popupEvent.onHide.wire(*field, &InputField::endEditing);
    field.node().add<FocusAtOnce>();

    kit::button(kit::buttonRow(body), "RedeemButton", kit::Primary, "GiftCodeRedeem")
        .sized({170, kit::kButtonHeight})
        .wire(giftCode, &GiftCodePopupController::RedeemButton);
    kit::closable(popup);
}
