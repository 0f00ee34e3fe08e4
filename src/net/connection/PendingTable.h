#pragma once

#include <map>
#include <mutex>

#include "net/codec/Message.h"

namespace socketplugin {

/// A reliable message that the server has not acknowledged yet. Times are steady milliseconds.
struct Ack {
    double time;      ///< Its latest send.
    double timemain;  ///< Its first send.
    std::int32_t ID;
    Message message;
};

/// The messages awaiting acknowledgement, by ack id. Any thread may use it.
class PendingTable {
public:
    void add(const Message& message, double now);
    void remove(std::int32_t ackId);
    /// The messages to send again now. Those that have been tried for too long are forgotten instead.
    std::vector<Message> takeDue(double now);

private:
    std::mutex mutex_;
    std::map<std::int32_t, Ack> entries_;
};

}  // namespace socketplugin
