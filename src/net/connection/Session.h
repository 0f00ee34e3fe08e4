#pragma once

#include <atomic>
#include <mutex>
#include <unordered_set>

#include "net/BoundedMap.h"
#include "net/codec/Packet.h"
#include "net/connection/PendingTable.h"
#include "net/connection/Platform.h"
#include "net/connection/SupersededSockets.h"
#include "net/connection/TimerSession.h"
#include "net/dispatch/Messenger.h"

namespace socketplugin {

enum class UdpConnectState { Idle, Connecting, Completing, Connected, Lost };
enum class UdpReceiveState { Idle, Starting, Waiting, Received, Failed };

enum class Delivery {
    Resend = -1,  ///< A reliable message again, under the ack id it has.
    Unacknowledged = 0,
    Reliable = 1,  ///< Sent again every second until it is acknowledged, for 24 s at most.
};

/// The client's connection to the game server: reliable messages over one UDP socket.
///
/// No failure is reported. The game sees the connection only through `connlistener`, which is told of every
/// datagram; a lost connection stays lost until the game connects again. Any thread may connect and send.
class Session {
public:
    /// Starts the timer, but does not connect. `hostname` is a dotted IPv4 address.
    Session(std::string hostname, std::uint16_t portNumber, LobbyState& lobby,
            std::unique_ptr<Platform> platform = makeSystemPlatform());
    ~Session();

    /// Connects on a new socket. A full connect (`iscreateudp`) starts afresh; a soft one keeps listening on
    /// the old socket and remembers which messages it has seen.
    void ConnectUDP(bool iscreateudp);
    void sendMessageUDP(Message message, Delivery ack);
    /// Stops the network thread and closes the sockets, for good. No listener is called once it has returned.
    /// Not to be called from a listener.
    void shutdown();

    UdpConnectState connectState() const { return iconnectudp_; }
    UdpReceiveState receiveState() const { return ireceiveudp_; }

    Messenger itsMessenger;
    ListenerSlot<connectListener> connlistener;
    const std::string hostname;
    const std::uint16_t port;

private:
    friend class TimerSession;
    using Socket = std::shared_ptr<DatagramSocket>;

    double now() const { return platform_->steadyMilliseconds(); }
    bool isOpen() const;
    void declareLost();
    void closeSockets();
    void finishConnect(const Socket& socket, bool connected);

    std::int32_t nextMessageId();
    std::int32_t nextAckId();
    void transmit(const std::vector<Datagram>& datagrams);

    void ReceiveUDP(const Socket& socket);
    void awaitDatagram(const Socket& socket, int loop);
    void ReceiveCallback(const Socket& socket, int loop, std::optional<ByteView> datagram);
    void initmessageUDP(ByteView datagram);
    std::optional<Message> reassemble(Packet packet);
    bool accept(const Message& message);
    void route(Message& message);
    void acknowledge(std::int32_t ackId);
    bool isFirstArrival(std::int32_t ackId);
    double lagOf(const Message& message) const;

    std::unique_ptr<Platform> platform_;  // Before the sockets, which must not outlive it.
    const LobbyState& lobby_;
    TimerSession timer_{*this};
    const std::int32_t idsecret_ = 0;  ///< The connection token. No server hands one out.

    std::mutex connectionMutex_;  ///< Guards the socket and every change of the connection state.
    Socket UDPSocket_;
    SupersededSockets superseded_;
    std::atomic<UdpConnectState> iconnectudp_ = UdpConnectState::Idle;
    std::atomic<UdpReceiveState> ireceiveudp_ = UdpReceiveState::Idle;
    std::atomic<int> numbsendudp105_ = 0;  ///< Keepalive steps since the last reply.

    std::mutex objlockidmessage_;
    std::uint32_t IDMessage_ = 0;  ///< The last message id used.
    std::mutex objlockidack_;
    std::int32_t ID_ = 0;  ///< The next ack id.
    PendingTable lack_;

    std::mutex tablesMutex_;
    std::unordered_set<std::int32_t> lbytone_;  ///< The server's ack ids that were dispatched.
    BoundedMap<std::int32_t, PacketMessage> htpacketmessage_;

    // Touched only on the platform's thread.
    int pubidsocket_ = 0;          ///< The serial number of the latest receive loop.
    std::int64_t timeserver_ = 0;  ///< The server's clock at the first message; 0 until then.
    double systemtime_ = 0;        ///< Our clock at that moment.
};

}  // namespace socketplugin
