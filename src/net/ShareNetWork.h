#pragma once

#include "net/CennterMessage.h"
#include "net/connection/Session.h"
#include "net/dispatch/LobbyState.h"

namespace socketplugin {

struct ServerEndpoint {
    std::string address = "127.0.0.1";  ///< Dotted IPv4.
    std::uint16_t port = kDefaultPort;
};

/// A whole client: the connection, the requests, and what the server has told of the lobby.
///
/// The game uses the one behind instance(); tests may make as many as they like. The three static functions
/// belong to the main thread.
class ShareNetWork : public LobbyState {
public:
    explicit ShareNetWork(const ServerEndpoint& server,
                          std::unique_ptr<Platform> platform = makeSystemPlatform())
        : session(server.address, server.port, *this, std::move(platform)) {}

    /// Sets what instance() will be made with, and discards one that was made before.
    static void configure(ServerEndpoint server, std::unique_ptr<Platform> platform = nullptr);
    /// The game's client. Its first use makes it, and starts the network thread.
    static ShareNetWork& instance();
    /// Ends the network thread at once, if there is one; call it before the listeners are destroyed.
    /// The client can still be used afterwards, but neither sends nor hears anything.
    static void shutdown();

    Session session;
    CennterMessage center{session};
};

}  // namespace socketplugin
