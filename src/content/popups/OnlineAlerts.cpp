/*
 * Registers and builds two popups about a lost or closed game server. Both are filled through
 * addNotice, which lays out picture, words and button row; the reconnect one goes through
 * addReconnectNotice, which adds the server's address and a wired button. In both, the back key is
 * tied to the popup's single button.
 */
#include "content/popups/OnlineAlerts.h"

#include "content/kit/Kit.h"
#include "core/scene/GameLanguage.h"
#include "core/services/ServiceSettings.h"
#include "engine/scene/Resources.h"
#include "online/lobby/OnlineGameplayReconnectController.h"
#include "online/lobby/OnlineReconnectButtonController.h"
#include "online/lobby/ServerDisconnectedAlertController.h"

namespace {

constexpr float kMaintenanceMinutes = 30;

void buildReconnectPopup(Node& root) {
    root.add<OnlineGameplayReconnectController>();
    Node& body = kit::popup(root, "OnlineReconnectTitle", kNoticeSize).body;
    kit::pressOnBackKey(addReconnectNotice(body, "OnlineReconnectDescription").get<Button>());
}

void buildMaintenanceAlert(Node& root) {
    auto [popup, body] = kit::popup(root, "OnlineMaintenanceTitle", kNoticeSize);
    const Notice notice = addNotice(body, "icon-hourglass");
    auto& alert = root.add<ServerDisconnectedAlertController>();
    alert.time = kMaintenanceMinutes;
    // The notice was made without words. The controller gets the text itself here, so that it can
    // fill it in.
    alert.Description = notice.description;
    alert.popup = popup;
    kit::pressOnBackKey(*kit::button(notice.buttons, "ButtonClicked", kit::Primary, "OnlineMaintenanceOK")
                             .wire(alert, &ServerDisconnectedAlertController::ButtonClicked));
}

}  // namespace

void registerOnlineAlerts() {
    resources().addTemplate(OnlineGameplayReconnectController::kTemplate, buildReconnectPopup);
    resources().addTemplate(ServerDisconnectedAlertController::kTemplate, buildMaintenanceAlert);
}

kit::Words withServerAddress(const char* textId) {
    const ServiceOptions& options = serviceSettings();
    // The host and port are joined with a colon and put into the translated text. The result is
    // finished wording and no longer a text id, hence raw. The settings are read at this call, so
    // a later change does not reach words already made.
    return kit::raw(
        GameLanguage::format(textId, fmt::format("{}:{}", options.serverAddress, options.serverPort)));
}

// The bottom margin of the words, a button's height plus 8, keeps them clear of the button row.
// The returned struct holds references into the popup's nodes and owns nothing.
Notice addNotice(Node& body, Sprite picture, const kit::Words& words) {
    kit::icon(body, "Picture", picture, 76).pinned(anchor::kTop, {0, -36});
    return {*kit::paragraph(body, "Description", words).stretched(0, 72, 0, kit::kButtonHeight + 8),
            kit::buttonRow(body)};
}

Node& addReconnectNotice(Node& body, const char* textId) {
    const Notice notice = addNotice(body, "icon-no-signal", withServerAddress(textId));
    Node& button = kit::button(notice.buttons, "Reconnect", kit::Primary, "OnlineReconnect", "icon-replay");
    // The controller sits on the button's own node, so whichever popup holds the notice needs no
    // wiring for it.
    button.get<Button>().wire(button.add<OnlineReconnectButtonController>(),
                              &OnlineReconnectButtonController::Reconnect);
    return button;
}
