/*
 * Carries messages over datagrams in both directions and makes those passed to send reliable. Such
 * a letter stays in the outbox under its ack id, and resendDue, which has to be called regularly,
 * repeats it until it is acknowledged, recalled or too old. Answers are sent once and not kept.
 * Incoming parts are joined into messages; acks and keepalives are handled on the way but still
 * returned to the caller.
 */
#include "server/transport/Courier.h"

#include <algorithm>

#include "net/codec/Compose.h"
#include "net/codec/Frame.h"

namespace server {
namespace {

using namespace socketplugin;
using namespace std::chrono_literals;

constexpr std::size_t kMostPartialFrames = 1024;
constexpr std::size_t kMostLetters = 16384;
constexpr Milliseconds kResendAfter = 500ms;
constexpr Milliseconds kGiveUpAfter = 40s;
/// Answers travel under negative message ids, clear of the letters, whose message id is their ack id.
constexpr std::uint32_t kAnswerIdBit = 1u << 31;

}  // namespace

std::shared_ptr<Peer> Courier::Letter::awaitedBy() const {
    // The letter does not keep its recipient alive. One sent when the recall count was 2 is void
    // once the count reads 3, while later letters on the topic are unaffected.
    const auto peer = recipient.lock();
    return peer && peer->timesRecalled(topic) == recallsWhenSent ? peer : nullptr;
}

Courier::Courier(const Clock& clock, const DataFolder& data, SendDatagram sendDatagram)
    : clock_(clock),
      sendDatagram_(std::move(sendDatagram)),
      ackIds_(data),
      partialFrames_(kMostPartialFrames),
      outbox_(kMostLetters) {}

std::optional<Message> Courier::receive(Address from, ByteView datagram) {
    auto packet = Packet::parse(datagram);
    auto message = packet ? reassemble(from, std::move(*packet)) : std::nullopt;
    if (!message) return std::nullopt;

    const ClientCommand command{message->command_action};
    if (command == ClientCommand::Ack) {
        onAcknowledged(from, myIO::readInt(*message));
    } else if (command == ClientCommand::Keepalive) {
        answer(from, Message(ServerCommand::KeepaliveReply));
    } else if (message->wantsAck()) {
        // Repeated copies are acknowledged again, since the earlier ack may have been lost;
        // telling repeats apart is left to the caller.
        answer(from, compose(ServerCommand::Ack, message->ID));
    }
    return message;
}

std::optional<Message> Courier::reassemble(Address from, Packet packet) {
    const std::int32_t messageId = packet.messageId;
    if (packet.max == 1) return readClientFrame(packet.data, messageId);

    // Keyed by sender as well as id, so equal ids from two clients do not mix.
    PacketMessage& parts = partialFrames_.obtain({from, messageId}, messageId, packet.max);
    if (!parts.add(std::move(packet)) || !parts.checkfullpacket()) return std::nullopt;
    // Joined before the erase, which destroys the entry that parts refers to.
    const Bytes frame = parts.join();
    partialFrames_.erase({from, messageId});
    return readClientFrame(frame, messageId);
}

void Courier::onAcknowledged(Address from, std::int32_t ackId) {
    Letter* letter = outbox_.find(ackId);
    const auto peer = letter ? letter->awaitedBy() : nullptr;
    // Any port will do: after a soft reconnect a client hears on its old port and answers from its new one.
    if (!peer || peer->address.host != from.host) return;

    peer->lastHeard = clock_.now();
    // Moved out because the erase destroys the letter, and called last so that the callback finds
    // the outbox settled. A second ack finds no letter, so it does not run twice.
    const auto onDelivered = std::move(letter->onDelivered);
    outbox_.erase(ackId);
    if (onDelivered) onDelivered();
}

void Courier::answer(Address to, Message message) {
    // The top bit makes the id negative: a count of 1 becomes -2147483647.
    transmit(to, pack(message, kNoAck, static_cast<std::int32_t>(++answersSent_ | kAnswerIdBit)));
}

void Courier::send(const std::shared_ptr<Peer>& peer, Topic topic, Message message,
                   std::function<void()> onDelivered) {
    const std::int32_t id = ackIds_.next();
    const Milliseconds now = clock_.now();
    Letter letter{.recipient = peer,
                  .topic = topic,
                  .recallsWhenSent = peer->timesRecalled(topic),
                  .datagrams = pack(message, id, id),
                  .firstSent = now,
                  .lastSent = now,
                  .onDelivered = std::move(onDelivered)};
    // Sent before the letter is moved into the outbox. Repeats reuse these datagrams, with the
    // same ids and timestamp.
    transmit(peer->address, letter.datagrams);
    outbox_.obtain(id, std::move(letter));
}

void Courier::resendDue() {
    const Milliseconds now = clock_.now();
    // Clearing out first guarantees that the recipients locked below still exist.
    outbox_.eraseIf([now](const Letter& letter) {
        return !letter.awaitedBy() || now - letter.firstSent >= kGiveUpAfter;
    });
    for (auto& [id, letter] : outbox_) {
        if (now - letter.lastSent < kResendAfter) continue;
        letter.lastSent = now;
        // Reads the address anew, so repeats follow a peer who has moved.
        transmit(letter.recipient.lock()->address, letter.datagrams);
    }
}

bool Courier::isSending(const Peer& peer, Topic topic) {
    return std::ranges::any_of(outbox_, [&](const auto& entry) {
        return entry.second.topic == topic && entry.second.awaitedBy().get() == &peer;
    });
}

std::vector<Datagram> Courier::pack(Message& message, std::int32_t ackId, std::int32_t messageId) const {
    // Ack id and timestamp must be set before the frame is written, as they travel inside it.
    message.setIDAck(ackId);
    message.timestamp = clock_.now().count();
    return cutIntoDatagrams(writeServerFrame(message), messageId);
}

void Courier::transmit(Address to, const std::vector<Datagram>& datagrams) const {
    for (const Datagram& datagram : datagrams) sendDatagram_(to, datagram);
}

}  // namespace server
