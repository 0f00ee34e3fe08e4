#pragma once

#include <memory>
#include <string>

#include "net/codec/Message.h"
#include "server/transport/Peer.h"
#include "server/transport/SeenIds.h"

namespace server {

/// What others see of a player.
struct Profile {
    std::string name =
        "Archer";  ///< Until a login gives one: a client does not log in again after a restart.
    std::string country;

    bool operator==(const Profile&) const = default;
};

/// How far one run of a client has got. A client's ids start again when the game does.
struct Conversation {
    SeenIds seen;
    std::int32_t latestMessageId = 0;
    Milliseconds loggedInAt{};
    /// The ack id of the latest login, logout, search or cancelled search. Those that arrive after a later
    /// one are out of date, and so are reports from before it.
    std::int32_t latestMove = socketplugin::kNoAck;
};

struct Player : Peer {
    explicit Player(std::string device);

    const std::string device;  ///< The player's only credential: never logged, stored or sent to another.
    const std::string key;     ///< Its SHA-256 in hex, by which files name the player.
    Profile profile;
    Conversation conversation;
    bool online = false;
};

using PlayerPtr = std::shared_ptr<Player>;

}  // namespace server
