#pragma once

#include "content/kit/Labels.h"

/// The templates "Reconnect Popup" and "Server Disconnected Alert".
void registerOnlineAlerts();

/// The text of that id, with the game server's address put in.
kit::Words withServerAddress(const char* textId);

/// Fills a popup's body with a picture, some words and a row for buttons.
struct Notice {
    Text& description;
    Node& buttons;
};
constexpr Vec2 kNoticeSize{400, 262};
Notice addNotice(Node& body, Sprite picture, const kit::Words& words = {});

/// A notice that the server does not answer, with the button "Reconnect", which it returns.
Node& addReconnectNotice(Node& body, const char* textId);
