#pragma once

#include <optional>
#include <system_error>

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include "net/codec/Bytes.h"

/// A plain UDP socket on a free loopback port.
class LoopbackSocket {
public:
    struct Received {
        std::uint16_t fromPort;
        socketplugin::Bytes bytes;
    };

    LoopbackSocket() {
        socklen_t size = sizeof own_;
        // own_ starts with port 0, which lets the system choose, and getsockname overwrites it
        // with the port that was given. If socket failed, bind rejects the descriptor -1, so that
        // ends in the exception too.
        if (bind(descriptor_, generic(own_), size) != 0 ||
            getsockname(descriptor_, generic(own_), &size) != 0) {
            throw std::system_error(errno, std::generic_category());
        }
    }
    LoopbackSocket(const LoopbackSocket&) = delete;
    ~LoopbackSocket() { close(descriptor_); }

    std::uint16_t port() const { return ntohs(own_.sin_port); }

    void send(std::uint16_t toPort, socketplugin::ByteView bytes) const {
        sockaddr_in to = loopback(toPort);
        sendto(descriptor_, bytes.data(), bytes.size(), 0, generic(to), sizeof to);
    }

    std::optional<Received> receive(int waitMilliseconds = 0) const {
        pollfd readable{descriptor_, POLLIN, 0};
        // A wait of 0 returns at once and a negative one has no limit. A timeout and a failed poll
        // both give nullopt.
        if (poll(&readable, 1, waitMilliseconds) <= 0) return std::nullopt;
        // A datagram longer than 1024 bytes is cut to that length.
        socketplugin::Bytes bytes(1024);
        sockaddr_in from{};
        socklen_t size = sizeof from;
        bytes.resize(recvfrom(descriptor_, bytes.data(), bytes.size(), 0, generic(from), &size));
        return Received{ntohs(from.sin_port), std::move(bytes)};
    }

private:
    static sockaddr_in loopback(std::uint16_t port) {
        return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    }
    static sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    int descriptor_ = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in own_ = loopback(0);
};
