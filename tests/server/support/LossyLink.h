#pragma once

#include <map>
#include <random>
#include <thread>

#include "net/support/LoopbackSocket.h"

/// A relay between loopback clients and a server that, each way, loses a quarter of the datagrams, doubles a
/// quarter of the rest, and holds every one back for a random moment so that they overtake each other.
class LossyLink {
public:
    explicit LossyLink(std::uint16_t serverPort) : serverPort_(serverPort) {}

    /// The port that clients take for the server's.
    std::uint16_t port() const { return front_.port(); }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr int kLongestDelayMs = 30;

    struct Held {
        const LoopbackSocket* via;
        std::uint16_t toPort;
        socketplugin::Bytes bytes;
    };

    void run(const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::microseconds(500))) {
            while (const auto up = front_.receive()) hold({&backs_[up->fromPort], serverPort_, up->bytes});
            for (const auto& [clientPort, back] : backs_) {
                while (const auto down = back.receive()) hold({&front_, clientPort, down->bytes});
            }
            while (!held_.empty() && held_.begin()->first <= Clock::now()) {
                const Held due = std::move(held_.extract(held_.begin()).mapped());
                due.via->send(due.toPort, due.bytes);
            }
        }
    }

    void hold(const Held& datagram) {
        if (oneInFour()) return;
        for (int copies = oneInFour() ? 2 : 1; copies > 0; --copies) {
            held_.emplace(Clock::now() + std::chrono::milliseconds(random_() % kLongestDelayMs), datagram);
        }
    }

    bool oneInFour() { return random_() % 4 == 0; }

    const std::uint16_t serverPort_;
    LoopbackSocket front_;
    std::map<std::uint16_t, LoopbackSocket> backs_;  ///< Towards the server, one for each client port.
    std::multimap<Clock::time_point, Held> held_;
    std::mt19937 random_{1};
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};
