/*
 * Puts a client on a VirtualNetwork and lets a test play the server: push and deliver feed it
 * datagrams, and sent and timesOf tell what it sent back. Outgoing datagrams pass through onSend
 * to record, which joins them into whole messages with the virtual time of their arrival. Nothing
 * moves until the network settles, so the helpers that deliver or look settle it themselves.
 */
#pragma once

#include <gmock/gmock.h>

#include "net/codec/Compose.h"
#include "net/codec/Frame.h"
#include "net/support/Hex.h"
#include "net/support/Recorder.h"
#include "net/support/VirtualNetwork.h"

namespace socketplugin {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// One client on virtual time, with the test in the place of the server.
class ClientFixture : public testing::Test {
protected:
    struct Sent {
        std::int64_t time;  ///< In milliseconds.
        Message message;
    };

    ClientFixture() {
        heard.listenTo(session.itsMessenger);
        network.onSend = [this](std::uint16_t, ByteView datagram) { record(datagram); };
    }

    void connect() {
        client.center.callinitialize(&heard);
        network.settle();
    }

    // Takes the next message id at every call, from 1 up, so a message uses up its id even if the
    // test delivers its datagrams late, twice or not at all.
    std::vector<Datagram> datagramsOf(Message message, std::int32_t ackId = kNoAck) {
        message.setIDAck(ackId);
        message.timestamp = serverTime;
        return cutIntoDatagrams(writeServerFrame(message), ++serverMessageId_);
    }

    void deliver(ByteView datagram, std::optional<std::uint16_t> port = std::nullopt) {
        network.deliver(port.value_or(network.latestPort()), datagram);
        network.settle();
    }

    void push(Message message, std::int32_t ackId = kNoAck,
              std::optional<std::uint16_t> port = std::nullopt) {
        for (const Datagram& datagram : datagramsOf(std::move(message), ackId)) deliver(datagram, port);
    }

    /// What the client has sent with this command so far.
    std::vector<Sent> sent(ClientCommand command) {
        // Sends are queued tasks, so those still waiting have to run before the list is copied.
        // Only the copy is filtered, and sent_ stays whole for later calls.
        network.settle();
        std::vector<Sent> matching = sent_;
        std::erase_if(matching, [&](const Sent& each) {
            return ClientCommand{each.message.command_action} != command;
        });
        return matching;
    }

    std::vector<std::int64_t> timesOf(ClientCommand command) {
        std::vector<std::int64_t> times;
        for (const Sent& each : sent(command)) times.push_back(each.time);
        return times;
    }

    // Members are destroyed in reverse order, so the client goes before the recorder and the
    // network it uses.
    VirtualNetwork network;
    Recorder heard;
    ShareNetWork client{{}, network.makePlatform()};
    Session& session = client.session;
    std::vector<Bytes> datagramsSent;
    std::int64_t serverTime = 1'000'000;

private:
    void record(ByteView datagram) {
        datagramsSent.emplace_back(datagram.begin(), datagram.end());
        const Packet packet = Packet::parse(datagram).value();
        append(frame_, packet.data);
        // A piece whose id is below max only adds to frame_, and the one that reaches max
        // completes the message. The pieces must therefore come in order, with no other message
        // between them.
        if (packet.id < packet.max) return;
        sent_.push_back(
            {network.now.count(), readClientFrame(std::exchange(frame_, {}), packet.messageId).value()});
    }

    std::vector<Sent> sent_;
    Bytes frame_;
    std::int32_t serverMessageId_ = 0;
};

}  // namespace socketplugin
