#pragma once

#include "core/services/ServiceSettings.h"
#include "menus/start/OnlineEntry.h"

/// Online play for one run of the game: the start menu's way into it, and the owner of the transport. No
/// thread is started and no socket opened before the player goes online.
class OnlinePlay : public OnlineEntry {
public:
    explicit OnlinePlay(const ServiceOptions& options);
    ~OnlinePlay() override;

    void prepare() override;
    bool isServerOpen() const override;
    void enterLobby() override;
    void showMaintenanceAlert() override;
};
