#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Service.h"

/// The addresses and identifiers of all that lies outside the game, as plain values. What is empty is not set
/// up: its page does not open and its request fails at once.
struct ServiceOptions {
    static constexpr std::uint16_t kDefaultServerPort = 9999;

    /// The advertising service's names for the game and for its rewarded video.
    std::string appId;
    std::string adUnit;
    std::string leaderboardId;

    /// The game's page in the store, and the page of its maker's other games.
    std::string ratePage;
    std::string moreGamesPage;

    /// Any web page: that it loads shows that a video could.
    std::string connectivityProbe;

    /// IPv4.
    std::string serverAddress = "127.0.0.1";
    std::uint16_t serverPort = kDefaultServerPort;
    /// Web services that tell the caller's country. Each place has its own format: see `GetCountryID`.
    std::array<std::string, 4> countryLookups;

    /// Places the developer tools.
    bool dev = false;
};

/// The options in force.
struct ServiceSettings : ServiceOptions, Service<ServiceSettings> {
    explicit ServiceSettings(ServiceOptions options = {}) : ServiceOptions(std::move(options)) {}
};

/// The defaults while nobody provides settings. A test that needs others makes a `ServiceSettings` of its
/// own.
inline const ServiceOptions& serviceSettings() {
    static const ServiceOptions kDefaults;
    const ServiceOptions* provided = ServiceSettings::provided();
    return provided ? *provided : kDefaults;
}
