#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "net/Commands.h"
#include "net/MatchTiming.h"

namespace server {

struct Options {
    std::string listen = "127.0.0.1";                 ///< Dotted IPv4.
    std::uint16_t port = socketplugin::kDefaultPort;  ///< For both UDP and HTTP; 0 takes any that is free.
    std::filesystem::path data;                       ///< Where the ranking is kept; empty keeps nothing.
    /// Of a countdown match. The players' clocks show the default whatever is set: only tests change it.
    std::chrono::seconds matchLength = socketplugin::kCountdownLength;
    std::string country = "US";  ///< The answer to every country lookup.
};

/// The game server on real sockets. It serves on threads of its own for as long as it exists.
class Server {
public:
    /// Throws when it cannot listen or cannot make its data folder.
    explicit Server(const Options& options);
    ~Server();

    std::uint16_t port() const;

private:
    class Running;
    std::unique_ptr<Running> running_;
};

}  // namespace server
