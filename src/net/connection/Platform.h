#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/codec/Bytes.h"

namespace socketplugin {

/// A UDP socket that talks to one peer and hears nobody else. Any thread may call it; its callbacks run
/// later, on the platform's thread.
class DatagramSocket {
public:
    using ConnectHandler = std::function<void(bool connected)>;
    /// Gets one datagram, or nothing when the receive failed.
    using ReceiveHandler = std::function<void(std::optional<ByteView>)>;

    virtual ~DatagramSocket() = default;

    /// False, without a callback, when `address` is not dotted IPv4 or no socket can be had.
    virtual bool connect(const std::string& address, std::uint16_t port, ConnectHandler done) = 0;
    virtual bool isConnected() const = 0;
    /// Never blocks and reports no failure.
    virtual void send(ByteView datagram) = 0;
    /// Waits for one datagram.
    virtual void receive(ReceiveHandler done) = 0;
    virtual void close() = 0;
};

/// The clocks, sockets and thread that a Session runs on. Tests hand in one with virtual time.
class Platform {
public:
    virtual ~Platform() = default;

    /// Milliseconds on a clock that never jumps, for measuring intervals.
    virtual double steadyMilliseconds() const = 0;
    /// Milliseconds on the local wall clock since 1990-10-20 00:00, which is what a keepalive carries.
    virtual double localMilliseconds() const = 0;
    virtual std::shared_ptr<DatagramSocket> makeSocket() = 0;
    /// Starts the platform's one timer, first due a period from now.
    virtual void repeat(std::chrono::milliseconds period, std::function<void()> tick) = 0;
    /// Ends all callbacks, waiting for one that is running. Not to be called from a callback.
    virtual void stop() = 0;
};

/// Real clocks and sockets, served by one thread of their own.
std::unique_ptr<Platform> makeSystemPlatform();

}  // namespace socketplugin
