/*
 * Builds the views that lead a player into the online lobby: connecting, choosing a name, logging
 * in, and a notice for a connection lost at either stage. They all start hidden in one area, and
 * the controllers hold references to the views that may follow their own. addEntranceViews ties
 * them together and returns the first controller, from which the others can be reached.
 */
#include "content/kit/Kit.h"
#include "content/popups/OnlineAlerts.h"
#include "content/screens/lobby/LobbyViews.h"
#include "core/scene/GameLanguage.h"
#include "engine/audio/AudioSource.h"
#include "online/lobby/OnlineInitializeUIController.h"
#include "online/lobby/OnlineLoginUIController.h"
#include "online/lobby/OnlineSelectNameController.h"

namespace lobby {
namespace {

constexpr int kLongestName = 16;

// Refers to the whole view, which is what gets switched on and off, and to the inside of its
// panel, where the content goes.
struct Dialog {
    Node& view;
    Node& body;
};

/// Like a popup, but without the dimmer, so that the back button stays in reach.
Dialog addDialog(Node& area, std::string name, const kit::Words& title, Vec2 size, const char* sound) {
    Node& view = area.addChild(std::move(name));
    view.setActive(false);
    view.add<AudioSource>(sound).playOnCreate = true;
    Node& body = kit::titledPanel(view, title, size);
    // Applied to the body's parent, so that the panel pops in as a whole and not just its content.
    kit::popIn(*body.parent());
    return {view, body};
}

Node& addWaitingView(Node& area, std::string name, const kit::Words& awaited) {
    Node& view = area.addChild(std::move(name));
    view.setActive(false);
    kit::spin(kit::icon(view, "Rays", "rays", 290).at({0, 36}));
    kit::bob(kit::icon(view, "Globe", "icon-globe", 120).at({0, 36}));
    Node& orbit = kit::spin(view.addChild("Orbit").at({0, 36}), 1.8f);
    // About 77 from the centre of the orbit, so that the arrow circles just outside the globe,
    // whose half width is 60.
    kit::picture(orbit, "Arrow", "arrow", 1.4f).at({31, 70});
    kit::pill(view, "Status", {}, awaited, theme::kCream, 18).row.at({0, -76});
    return view;
}

Node& addLostView(Node& area, std::string name, const char* textId) {
    const auto [view, body] = addDialog(area, std::move(name), "OnlineLostTitle", kNoticeSize, "denied");
    addReconnectNotice(body, textId);
    return view;
}

OnlineSelectNameController& addNameView(Node& area) {
    const auto [view, body] = addDialog(area, "Name", "OnlineNameTitle", {400, 216}, "popup");
    auto& naming = view.add<OnlineSelectNameController>();
    kit::paragraph(body, "Description", "OnlineNameDescription").stretched(0, 0, 0, 120);
    // The hint and the limit below share one constant, so that the player is told the same length
    // that the field accepts.
    const auto hint = kit::raw(GameLanguage::format("OnlineNameHint", kLongestName));
    naming.inputField = kit::inputField(body, "Field", hint, 330).at({0, 12});
    naming.inputField->characterLimit = kLongestName;
    naming.inputField->onSubmit.wire(naming, &OnlineSelectNameController::OK);
    kit::button(kit::buttonRow(body), "OK", kit::Primary, "OnlineNameOK")
        .sized({140, kit::kButtonHeight})
        .wire(naming, &OnlineSelectNameController::OK);
    return naming;
}

}  // namespace

OnlineInitializeUIController& addEntranceViews(Node& area) {
    Node& connecting = addWaitingView(area, "Connecting", "OnlineFindingCountry");
    auto& first = connecting.add<OnlineInitializeUIController>();
    // The text is put together once, while the views are built, and replaces the words about
    // finding the country when the event fires.
    first.onConnecting.wire(
        connecting.child("Status/Value").get<Text>(),
        [words = withServerAddress("OnlineConnecting")](Text& status) { status.text = words.text; });
    first.LostConnectionView = addLostView(area, "NotConnected", "OnlineLostConnecting");
    first.selectNameView = addNameView(area);
    first.loginView = addWaitingView(area, "LoggingIn", "OnlineLoggingIn").add<OnlineLoginUIController>();
    first.loginView->LostConnectionView = addLostView(area, "NotLoggedIn", "OnlineLostLogin");
    return first;
}

}  // namespace lobby
