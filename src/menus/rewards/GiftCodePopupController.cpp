/*
 * Passes the typed code on for checking, then hides the popup or clears the field according to the
 * answer.
 */
#include "menus/rewards/GiftCodePopupController.h"

#include "core/scene/Popup.h"
#include "core/services/GlobalFunction.h"
#include "core/util/UniGOFunc.h"
#include "engine/ui/InputField.h"

GiftCodePopupController& GiftCodePopupController::ShowPopup() {
    return UniGOFunc::InstantiatePopupAdsSize<GiftCodePopupController>(kTemplate);
}

void GiftCodePopupController::RedeemButton() {
    requesting = true;
    // The popup may be gone when the answer comes, so the callback holds a Ref and tests it
    // instead of capturing this.
    GlobalFunction::RequestGiftCode(Text->text, [popup = Ref(*this)](bool accepted) {
        if (popup) popup->receiveAnswer(accepted);
    });
}

void GiftCodePopupController::receiveAnswer(bool accepted) {
    requesting = false;
    if (accepted) {
        get<Popup>().hide();
    } else {
        Text->text.clear();
    }
}
