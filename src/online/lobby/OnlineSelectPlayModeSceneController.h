#pragma once

#include "online/lobby/OnlineReconnectButtonController.h"

class OnlineInitializeUIController;
class OnlineSelectBetController;

/// The lobby. A visit leads through its views in turn: connecting, the name if one is needed, logging in, the
/// mode and the stake.
class OnlineSelectPlayModeSceneController : public OnlineReconnectButtonController {
public:
    Ref<OnlineInitializeUIController> initializeView;
    Ref<OnlineSelectBetController> betController;

    /// From the stake to the mode; from anywhere else to the start menu, logging out.
    void backButton();

private:
    void whenCreated() override;
    void firstFrame() override;
};

/// Marks the node that holds the views on the way to being logged in.
class OnlineLoginSceneController : public Component {};
