/*
 * Keeps one lazily made client, with the settings to make it from, in a single function-local
 * static.
 */
#include "net/ShareNetWork.h"

namespace socketplugin {
namespace {

struct Shared {
    ServerEndpoint server;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<ShareNetWork> client;
};

Shared& shared() {
    static Shared state;
    return state;
}

}  // namespace

void ShareNetWork::configure(ServerEndpoint server, std::unique_ptr<Platform> platform) {
    // Stops the old session before the assignment below destroys its client.
    shutdown();
    shared() = {std::move(server), std::move(platform), nullptr};
}

ShareNetWork& ShareNetWork::instance() {
    auto& [server, platform, client] = shared();
    if (!client) {
        // Moving the platform out leaves null, which selects the system platform.
        client =
            std::make_unique<ShareNetWork>(server, platform ? std::move(platform) : makeSystemPlatform());
    }
    return *client;
}

void ShareNetWork::shutdown() {
    if (const auto& client = shared().client) client->session.shutdown();
}

}  // namespace socketplugin
