#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "server/Clock.h"

namespace server {

/// An IPv4 address and a UDP port.
struct Address {
    std::uint32_t host = 0;
    std::uint16_t port = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
    auto operator<=>(const Address&) const = default;
};

/// What a message is about, so that those which have lost their point can be recalled.
enum class Topic { Lobby, Match, Reward };

/// Somebody to send to. Resends follow the address when it changes.
class Peer {
public:
    /// Stops the resending of what has been sent on this topic so far.
    void recall(Topic topic) { ++recalls_[static_cast<std::size_t>(topic)]; }
    void recallAll() {
        for (auto& count : recalls_) ++count;
    }
    std::uint32_t timesRecalled(Topic topic) const { return recalls_[static_cast<std::size_t>(topic)]; }

    Address address;
    Milliseconds lastHeard{};

private:
    std::array<std::uint32_t, static_cast<std::size_t>(Topic::Reward) + 1> recalls_{};
};

}  // namespace server
