#pragma once

#include <functional>
#include <memory>

#include "net/BoundedMap.h"
#include "net/codec/Packet.h"
#include "server/transport/AckIdSource.h"
#include "server/transport/Peer.h"

namespace server {

using socketplugin::ByteView;
using socketplugin::Message;

using SendDatagram = std::function<void(Address, ByteView)>;

/// The server's end of the transport: it puts frames together, acknowledges them, answers keepalives, and
/// sends each of its own messages until it is acknowledged.
class Courier {
public:
    Courier(const Clock& clock, const DataFolder& data, SendDatagram sendDatagram);

    /// The message that this datagram completes, if any. It may be a repeat. Throws MalformedPayload.
    std::optional<Message> receive(Address from, ByteView datagram);

    /// `onDelivered` runs when the peer acknowledges, and only while the peer exists.
    void send(const std::shared_ptr<Peer>& peer, Topic topic, Message message,
              std::function<void()> onDelivered = {});
    void resendDue();
    bool isSending(const Peer& peer, Topic topic);

private:
    /// A message awaiting acknowledgement. It is resent as the very same datagrams, so that under loss the
    /// parts of several tries add up, and its timestamp tells the client how late it is.
    struct Letter {
        std::weak_ptr<Peer> recipient;
        Topic topic;
        std::uint32_t recallsWhenSent;
        std::vector<socketplugin::Datagram> datagrams;
        Milliseconds firstSent;
        Milliseconds lastSent;
        std::function<void()> onDelivered;

        /// The recipient, unless it is gone or the letter has been recalled.
        std::shared_ptr<Peer> awaitedBy() const;
    };

    std::optional<Message> reassemble(Address from, socketplugin::Packet packet);
    void onAcknowledged(Address from, std::int32_t ackId);
    void answer(Address to, Message message);
    std::vector<socketplugin::Datagram> pack(Message& message, std::int32_t ackId,
                                             std::int32_t messageId) const;
    void transmit(Address to, const std::vector<socketplugin::Datagram>& datagrams) const;

    const Clock& clock_;
    SendDatagram sendDatagram_;
    AckIdSource ackIds_;
    std::uint32_t answersSent_ = 0;
    socketplugin::BoundedMap<std::pair<Address, std::int32_t>, socketplugin::PacketMessage> partialFrames_;
    socketplugin::BoundedMap<std::int32_t, Letter> outbox_;
};

}  // namespace server
