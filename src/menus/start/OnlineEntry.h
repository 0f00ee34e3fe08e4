#pragma once

#include "engine/base/Service.h"

/// What the start scene asks of online play, which lies above the menus and implements it. Reach it through
/// `OnlineEntry::provided()`, which is null in a program without online play.
class OnlineEntry : public Service<OnlineEntry> {
public:
    virtual ~OnlineEntry() = default;

    /// Called as each start scene is created. The first call of a run asks for the server's status and then
    /// for its endpoint, and clears the cached top players; later ones have no effect.
    virtual void prepare() = 0;

    virtual bool isServerOpen() const = 0;
    /// Clears the login flag, so that the player logs in afresh, and loads the lobby.
    virtual void enterLobby() = 0;
    /// Opens the alert that says that the server is closed for maintenance.
    virtual void showMaintenanceAlert() = 0;
};
