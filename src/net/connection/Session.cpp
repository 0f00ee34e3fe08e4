/*
 * Runs the client's side of the connection. An outgoing message gets its ids, becomes a frame, is
 * cut into datagrams and leaves through transmit; a reliable one also waits in lack_, from which
 * the timer resends it. A received datagram is parsed, joined with the other parts of its frame,
 * checked, and then handled in route or passed to itsMessenger. Code that needs both locks takes
 * connectionMutex_ before tablesMutex_, and neither is held while a message is dispatched.
 */
#include "net/connection/Session.h"

#include <algorithm>

#include <fmt/core.h>

#include "net/codec/Compose.h"
#include "net/codec/Frame.h"

namespace socketplugin {
namespace {

constexpr std::size_t kMostFramesKept = 1024;

}  // namespace

Session::Session(std::string hostname, std::uint16_t portNumber, LobbyState& lobby,
                 std::unique_ptr<Platform> platform)
    : itsMessenger(lobby),
      hostname(std::move(hostname)),
      port(portNumber),
      platform_(std::move(platform)),
      lobby_(lobby),
      htpacketmessage_(kMostFramesKept) {
    // Started last, because ticks run on the platform's thread and use the members built above.
    timer_.StartTimer();
}

Session::~Session() {
    shutdown();
}

void Session::shutdown() {
    // Comes before the lock: stop waits for a running callback, which may itself be waiting for
    // connectionMutex_.
    platform_->stop();
    const std::scoped_lock lock(connectionMutex_);
    iconnectudp_ = UdpConnectState::Lost;
    closeSockets();
}

// Connecting

void Session::ConnectUDP(bool iscreateudp) {
    const std::scoped_lock lock(connectionMutex_);
    // A call made during an attempt changes nothing; from any other state this one starts a new
    // attempt.
    if (iconnectudp_.exchange(UdpConnectState::Connecting) == UdpConnectState::Connecting) return;

    if (iscreateudp || !UDPSocket_ || !UDPSocket_->isConnected()) {
        numbsendudp105_ = 0;
        closeSockets();
        const std::scoped_lock tablesLock(tablesMutex_);
        lbytone_.clear();
    } else {
        // The missed-reply count and the seen ack ids carry over here, so repeats from the server
        // are still recognised.
        superseded_.add(UDPSocket_, now());
    }
    timer_.forgetLastKeepalive();

    UDPSocket_ = platform_->makeSocket();
    // The handler runs later on the platform's thread, so it can lock connectionMutex_ although
    // this method holds it now. It carries its own socket, since UDPSocket_ may be another one by
    // then.
    const auto finish = [this, socket = UDPSocket_](bool connected) { finishConnect(socket, connected); };
    if (!UDPSocket_->connect(hostname, port, finish)) iconnectudp_ = UdpConnectState::Lost;
}

void Session::finishConnect(const Socket& socket, bool connected) {
    const std::scoped_lock lock(connectionMutex_);
    iconnectudp_ = connected ? UdpConnectState::Connected : UdpConnectState::Completing;
    if (connected) ReceiveUDP(socket);
}

bool Session::isOpen() const {
    const UdpConnectState state = iconnectudp_;
    return state == UdpConnectState::Completing || state == UdpConnectState::Connected;
}

void Session::declareLost() {
    const std::scoped_lock lock(connectionMutex_);
    // An attempt in progress is left alone, so a reconnect begun in the same keepalive step is not
    // cancelled.
    if (isOpen()) iconnectudp_ = UdpConnectState::Lost;
}

void Session::closeSockets() {
    if (UDPSocket_) UDPSocket_->close();
    superseded_.closeAll();
}

// Sending

void Session::sendMessageUDP(Message message, Delivery ack) {
    // A resend takes a new message id but keeps its ack id, by which doneack finds the entry in
    // lack_.
    const std::int32_t messageId = nextMessageId();
    if (ack == Delivery::Unacknowledged) message.setIDAck(kNoAck);
    if (ack == Delivery::Reliable) message.setIDAck(nextAckId());
    if (message.buffer_data.array.empty()) return;

    const Bytes frame = writeClientFrame(message, idsecret_);
    const std::vector<Datagram> datagrams = cutIntoDatagrams(frame, messageId);
    if (datagrams.empty()) {
        fmt::print(stderr, "Command {} not sent: {} bytes need more than {} datagrams\n",
                   message.command_action, frame.size(), kMostParts);
        return;
    }
    // Stored before sending, so that even an immediate acknowledgement finds the entry. If no
    // connection is open, transmit drops the datagrams, but the entry remains for later resends.
    if (ack == Delivery::Reliable) lack_.add(message, now());
    transmit(datagrams);
}

std::int32_t Session::nextMessageId() {
    const std::scoped_lock lock(objlockidmessage_);
    return static_cast<std::int32_t>(++IDMessage_);
}

std::int32_t Session::nextAckId() {
    const std::scoped_lock lock(objlockidack_);
    return ID_++;
}

void Session::transmit(const std::vector<Datagram>& datagrams) {
    std::unique_lock lock(connectionMutex_);
    if (!isOpen() || !UDPSocket_->isConnected()) return;
    // The copied pointer keeps the socket alive after unlocking, even if a reconnect replaces it
    // during the sends.
    const Socket socket = UDPSocket_;
    lock.unlock();
    for (const Datagram& datagram : datagrams) socket->send(datagram);
}

// Receiving

void Session::ReceiveUDP(const Socket& socket) {
    ireceiveudp_ = UdpReceiveState::Starting;
    {
        const std::scoped_lock lock(tablesMutex_);
        htpacketmessage_.clear();
    }
    ireceiveudp_ = UdpReceiveState::Waiting;
    awaitDatagram(socket, ++pubidsocket_);
}

void Session::awaitDatagram(const Socket& socket, int loop) {
    socket->receive([this, socket, loop](auto datagram) { ReceiveCallback(socket, loop, datagram); });
}

void Session::ReceiveCallback(const Socket& socket, int loop, std::optional<ByteView> datagram) {
    ireceiveudp_ = UdpReceiveState::Received;
    if (iconnectudp_ != UdpConnectState::Connected) return;
    if (!datagram) {
        if (loop == pubidsocket_) ireceiveudp_ = UdpReceiveState::Failed;
        return;
    }
    if (!datagram->empty()) {
        superseded_.heard(socket, now());
        // Must finish before the next receive starts, because the view points into a buffer that
        // the socket reuses.
        initmessageUDP(*datagram);
        awaitDatagram(socket, loop);
    }
    connlistener.call(&connectListener::doneconnect);
}

void Session::initmessageUDP(ByteView datagram) {
    auto packet = Packet::parse(datagram);
    if (!packet) return;
    auto message = reassemble(std::move(*packet));
    if (!message || !accept(*message)) return;
    try {
        route(*message);
    } catch (const MalformedPayload&) {
        // An acknowledgement without an id: dropped like any other bad datagram.
    }
}

std::optional<Message> Session::reassemble(Packet packet) {
    const std::scoped_lock lock(tablesMutex_);
    // A finished frame stays in the table, so that any part of a resend gets it acknowledged again.
    PacketMessage& frame = htpacketmessage_.obtain(packet.messageId, packet.messageId, packet.max);
    if (!frame.add(std::move(packet)) || !frame.checkfullpacket()) return std::nullopt;
    return frame.createMessage();
}

bool Session::accept(const Message& message) {
    const bool isLoginReply = ServerCommand{message.command_action} == ServerCommand::LoginReply;
    if (!isLoginReply && idsecret_ > 0 && message.idsecret != idsecret_) return false;
    // Pairs the server's clock with ours once, as the base for lagOf. Reconnects keep the pair; a
    // timestamp of 0 leaves it to be set by the next message.
    if (timeserver_ == 0) {
        timeserver_ = message.timestamp;
        systemtime_ = now();
    }
    return true;
}

void Session::route(Message& message) {
    switch (ServerCommand{message.command_action}) {
        case ServerCommand::Ack: timer_.doneack(myIO::readInt(message)); return;
        case ServerCommand::KeepaliveReply: numbsendudp105_ = 0; return;
        default: break;
    }
    if (message.wantsAck()) {
        // Repeats are acknowledged too, since the server may have missed the earlier reply; only
        // the first arrival is dispatched.
        acknowledge(message.ID);
        if (!isFirstArrival(message.ID)) return;
    }
    itsMessenger.processMessage(message, lagOf(message));
}

void Session::acknowledge(std::int32_t ackId) {
    sendMessageUDP(compose(ClientCommand::Ack, ackId), Delivery::Unacknowledged);
}

bool Session::isFirstArrival(std::int32_t ackId) {
    const std::scoped_lock lock(tablesMutex_);
    return lbytone_.insert(ackId).second;
}

double Session::lagOf(const Message& message) const {
    // In floating point, since two timestamps off the wire can be further apart than an integer holds.
    const double serverElapsed = static_cast<double>(message.timestamp) - static_cast<double>(timeserver_);
    // If our clock has advanced 450 since the first message and the server's 300, the lag is 150.
    // A message that travelled faster than the first would come out negative and counts as 0.
    return std::max(0.0, now() - systemtime_ - serverElapsed);
}

}  // namespace socketplugin
