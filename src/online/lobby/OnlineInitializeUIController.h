#pragma once

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"

class OnlineLoginUIController;
class OnlineSelectNameController;

/// The lobby's first view. It waits for the player's country, the server's endpoint and the first datagram,
/// all within one time limit.
class OnlineInitializeUIController : public Component {
public:
    /// The next visit opens a new connection, even if one is open.
    static inline PerRun<bool> ForceInitialize = false;

    Ref<OnlineSelectNameController> selectNameView;
    Ref<OnlineLoginUIController> loginView;
    Ref<Node> LostConnectionView;
    /// The country is known, and the wait for the server begins.
    Event<> onConnecting;

    void lostConnection();
    /// Goes on to the login, by way of the name popup if there is no name yet or a new one was asked for.
    void toLogin();

private:
    void firstFrame() override;

    Routine initialize();
    static Routine waitForCountry();
    static Routine waitForInitialize();
};
