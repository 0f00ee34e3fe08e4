/*
 * Connects the game's client to a VirtualNetwork and plays the server for it. push sends the game
 * a message and runs a frame so that the game can act on it. What the game sends goes through
 * onSend to record, which joins datagrams into the messages that takeRequests and takeCommands
 * hand out. Both empty the same list, so a request is seen by only one of them.
 */
#pragma once

#include "net/ShareNetWork.h"
#include "net/codec/Compose.h"
#include "net/codec/Frame.h"
#include "net/support/VirtualNetwork.h"
#include "online/protocol/OnlineCommunicateLoginController.h"
#include "support/EngineTest.h"

using socketplugin::ClientCommand;
using socketplugin::ServerCommand;

/// The game's own client, connected on virtual time, with the test in the place of the server.
class ProtocolFixture : public EngineTest {
protected:
    ProtocolFixture() {
        // The virtual platform has to be configured before InitializeConnect, and the settle after
        // it lets the queued connection complete.
        socketplugin::ShareNetWork::configure({}, network.makePlatform());
        network.onSend = [this](std::uint16_t, socketplugin::ByteView datagram) { record(datagram); };
        OnlineCommunicateLoginController::i().InitializeConnect();
        network.settle();
    }
    ~ProtocolFixture() override {
        // The engine and the client's platform must go while `network` still exists. Left to the
        // base class, the engine would be destroyed only after this class's members.
        engine.reset();
        socketplugin::ShareNetWork::configure({});
    }

    /// Sends the game a message, and runs a frame.
    template <class... Fields>
    void push(ServerCommand command, const Fields&... fields) {
        socketplugin::Message message = socketplugin::compose(command, fields...);
        message.setIDAck(socketplugin::kNoAck);
        for (const auto& datagram : socketplugin::cutIntoDatagrams(writeServerFrame(message), ++messageId_)) {
            network.deliver(network.latestPort(), datagram);
        }
        network.settle();
        frames();
    }

    /// The requests since the last call.
    std::vector<socketplugin::Message> takeRequests() {
        network.settle();
        return std::exchange(requests_, {});
    }
    std::vector<ClientCommand> takeCommands() {
        std::vector<ClientCommand> commands;
        for (const auto& request : takeRequests()) commands.push_back(ClientCommand{request.command_action});
        return commands;
    }

    VirtualNetwork network;

private:
    void record(socketplugin::ByteView datagram) {
        const auto packet = socketplugin::Packet::parse(datagram).value();
        socketplugin::append(frame_, packet.data);
        // Pieces with an id below max wait in frame_, and the one that reaches max completes the
        // message.
        if (packet.id < packet.max) return;
        requests_.push_back(
            socketplugin::readClientFrame(std::exchange(frame_, {}), packet.messageId).value());
    }

    std::vector<socketplugin::Message> requests_;
    socketplugin::Bytes frame_;
    std::int32_t messageId_ = 0;
};
