#pragma once

#include "engine/scene/Component.h"

class InputField;

/// The popup in which the player types a gift code. It closes when the code is accepted, and empties its
/// field when it is not.
class GiftCodePopupController : public Component {
public:
    static constexpr char kTemplate[] = "Gift Code";

    Ref<InputField> Text;
    /// From the press of the redeem button until the answer.
    bool requesting = false;

    static GiftCodePopupController& ShowPopup();

    void RedeemButton();

private:
    void receiveAnswer(bool accepted);
};

/// The button that opens it.
class GiftCodeButtonController : public Component {
public:
    void ButtonClicked() { GiftCodePopupController::ShowPopup(); }
};
