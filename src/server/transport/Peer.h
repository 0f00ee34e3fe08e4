#pragma once

#include <compare>
#include <cstdint>

#include "server/Clock.h"

namespace server {

/// An IPv4 address and a UDP port.
struct Address {
    std::uint32_t host = 0;
    std::uint16_t port = 0;

    auto operator<=>(const Address&) const = default;
};

/// Somebody to send to. Resends follow the address when it changes.
struct Peer {
    Address address;
    Milliseconds lastHeard{};
};

}  // namespace server
