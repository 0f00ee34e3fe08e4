#pragma once

#include <deque>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

#include "net/connection/Platform.h"

/// Clocks, sockets and timers for any number of clients, with no thread: nothing happens until the test lets
/// time pass. It must outlive the platforms it makes.
class VirtualNetwork {
public:
    using Bytes = socketplugin::Bytes;
    using ByteView = socketplugin::ByteView;
    using Milliseconds = std::chrono::milliseconds;

    std::unique_ptr<socketplugin::Platform> makePlatform() {
        return std::make_unique<VirtualPlatform>(*this);
    }

    /// Queues a datagram for the client socket on `port`. Sockets get the ports 1, 2, 3 as they connect.
    void deliver(std::uint16_t port, ByteView datagram) {
        tasks_.push_back(
            [this, port, bytes = Bytes(datagram.begin(), datagram.end())] { complete(port, bytes); });
    }

    /// Runs everything that is queued, and whatever that queues. Datagrams that go on answering each other
    /// for ever are a fault of the programs under test, which is reported rather than waited on.
    void settle() {
        for (std::size_t done = 0; !tasks_.empty(); tasks_.pop_front(), ++done) {
            if (done == kMostTasksInASettle) {
                tasks_.clear();
                throw std::runtime_error("The datagrams never stop: each answer brings another");
            }
            tasks_.front()();
        }
    }

    void advance(Milliseconds time) {
        settle();
        for (const Milliseconds end = now + time; now < end; settle()) {
            now = std::min(end, now + kStep);
            for (Timer& timer : timers_) {
                if (!timer.tick || now < timer.due) continue;
                timer.due = now + timer.period;
                timer.tick();
            }
        }
    }

    /// Calls `tick` every `period`, until the function that is returned has been emptied.
    std::function<void()>& every(Milliseconds period, std::function<void()> tick) {
        timers_.push_back({period, now + period, std::move(tick)});
        return timers_.back().tick;
    }

    std::uint16_t latestPort() const { return latestPort_; }
    std::size_t openSockets() const { return receivers_.size(); }

    Milliseconds now{0};  ///< Add to it to let time pass while the program is suspended.
    double wallClockOffset = 0;
    bool connectsFail = false;
    std::function<void(std::uint16_t fromPort, ByteView)> onSend = [](std::uint16_t, ByteView) {};

private:
    static constexpr Milliseconds kStep{100};
    static constexpr std::size_t kMostTasksInASettle = 1'000'000;

    struct Timer {
        Milliseconds period;
        Milliseconds due;
        std::function<void()> tick;
    };

    class VirtualSocket final : public socketplugin::DatagramSocket {
    public:
        explicit VirtualSocket(VirtualNetwork& network) : network_(network), port_(++network.latestPort_) {}

        bool connect(const std::string&, std::uint16_t, ConnectHandler done) override {
            network_.receivers_[port_] = nullptr;
            network_.tasks_.push_back([this, done] {
                if (network_.receivers_.contains(port_)) done(connected_ = !network_.connectsFail);
            });
            return true;
        }
        bool isConnected() const override { return connected_; }
        void send(ByteView datagram) override {
            network_.tasks_.push_back(
                [&network = network_, port = port_, bytes = Bytes(datagram.begin(), datagram.end())] {
                    network.onSend(port, bytes);
                });
        }
        void receive(ReceiveHandler done) override { network_.receivers_.at(port_) = std::move(done); }
        void close() override {
            connected_ = false;
            network_.receivers_.erase(port_);
        }

    private:
        VirtualNetwork& network_;
        std::uint16_t port_;
        bool connected_ = false;
    };

    class VirtualPlatform final : public socketplugin::Platform {
    public:
        explicit VirtualPlatform(VirtualNetwork& network) : network_(network) {}

        double steadyMilliseconds() const override { return static_cast<double>(network_.now.count()); }
        double localMilliseconds() const override { return steadyMilliseconds() + network_.wallClockOffset; }
        std::shared_ptr<socketplugin::DatagramSocket> makeSocket() override {
            return std::make_shared<VirtualSocket>(network_);
        }
        void repeat(Milliseconds period, std::function<void()> tick) override {
            tick_ = &network_.every(period, std::move(tick));
        }
        void stop() override {
            if (tick_) *tick_ = nullptr;
        }

    private:
        VirtualNetwork& network_;
        std::function<void()>* tick_ = nullptr;
    };

    void complete(std::uint16_t port, ByteView datagram) {
        const auto open = receivers_.find(port);
        if (open != receivers_.end() && open->second) std::exchange(open->second, nullptr)(datagram);
    }

    std::deque<std::function<void()>> tasks_;
    std::list<Timer> timers_;
    std::map<std::uint16_t, socketplugin::DatagramSocket::ReceiveHandler> receivers_;  ///< By open port.
    std::uint16_t latestPort_ = 0;
};
