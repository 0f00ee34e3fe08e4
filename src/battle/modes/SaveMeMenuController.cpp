/*
 * Adds to the two continue popups what sets them apart: the first enables its video button once a
 * web request succeeds, the second displays its price.
 */
#include "battle/modes/SaveMeMenuController.h"

#include "core/services/ServiceSettings.h"
#include "engine/draw/Text.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/Button.h"

void SaveMeMenuController::startUI() {
    ContinueOffer::startUI();
    // The probe starts after the base call, which stops all running routines and would end it.
    start(probeConnection());
}

Routine SaveMeMenuController::probeConnection() {
    const Ref<Button> video = node().child("Panel/Content/VideoButton").get<Button>();
    const std::string address = serviceSettings().connectivityProbe;
    // Without an address the videos are taken to need no network.
    video->interactable = address.empty();
    if (address.empty()) co_return;

    WebRequest request(address);
    co_await request.finished();
    video->interactable = request.succeeded();
}

void SaveMeMenuController2::whenCreated() {
    DiamondNumber->text = std::to_string(diamondCost);
}
