/*
 * Joins a client to a recorder of what it hears, and wraps calls that tests make, filling in the
 * player's device id and fixed values.
 */
#pragma once

#include "net/support/Recorder.h"

/// A real client with a name, and a record of what it hears.
struct TestPlayer {
    using MatchType = socketplugin::MatchType;

    TestPlayer(std::string playerName, std::uint16_t serverPort,
               std::unique_ptr<socketplugin::Platform> platform)
        : name(std::move(playerName)), client({"127.0.0.1", serverPort}, std::move(platform)) {
        // Listening starts before the client is initialised, so that no early news is missed.
        heard.listenTo(client.session.itsMessenger);
        client.center.callinitialize(&heard);
    }

    void login() { client.center.calllogin(&heard, device, name, 0, 0, 0, 0, "VN"); }
    void logout() { client.center.calllogout(device); }
    /// Competitors hear this as "found VN <name> 1 2 3 4".
    void search(MatchType type, std::int64_t stake = 1000) {
        client.center.calljoinmatch(&heard, device, static_cast<std::uint8_t>(type), 3, 4, stake, 1, 2);
    }
    void cancelSearch() { client.center.callleavematch(device, 0); }
    void score(int total) { client.center.callputscore(device, total, 0); }
    void die() { client.center.callbehit(device, 0, 0); }
    void say(std::string_view text) { client.center.callchat(device, text); }

    // The order of declaration matters: device is built from name, and heard, being declared
    // before client, is destroyed after it.
    const std::string name;
    const std::string device = "id-" + name;
    Recorder heard;
    socketplugin::ShareNetWork client;
};
