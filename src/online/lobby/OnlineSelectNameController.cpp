/*
 * Edits the stored name and hands a valid one to whoever opened the popup; storing it is left to
 * that callback.
 */
#include "online/lobby/OnlineSelectNameController.h"

#include "online/social/FOnUsername.h"

void OnlineSelectNameController::firstFrame() {
    forceRename = false;
    inputField->text = FOnUsername::getUsername();
    inputField->beginEditing();
}

void OnlineSelectNameController::startPopup(std::function<void(const std::string&)> onCompleted) {
    show();
    // Copies the callback, because the player confirms long after startPopup has returned.
    onOKButton.add([this, onCompleted](const std::string& name) {
        onCompleted(name);
        hide();
    });
}

void OnlineSelectNameController::OK() {
    if (!FOnUsername::isValid(inputField->text)) return inputField->beginEditing();
    onOKButton(inputField->text);
}
