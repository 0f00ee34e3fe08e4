/*
 * Holds reliable messages in a mutex-guarded map until an acknowledgement removes them, and hands
 * out copies of those due for another send.
 */
#include "net/connection/PendingTable.h"

namespace socketplugin {
namespace {

constexpr double kResendAfterMs = 1000;
constexpr double kGiveUpAfterMs = 24000;

}  // namespace

void PendingTable::add(const Message& message, double now) {
    const std::scoped_lock lock(mutex_);
    entries_.try_emplace(message.ID, Ack{now, now, message.ID, message});
}

void PendingTable::remove(std::int32_t ackId) {
    const std::scoped_lock lock(mutex_);
    entries_.erase(ackId);
}

std::vector<Message> PendingTable::takeDue(double now) {
    const auto isDue = [now](const Ack& ack) { return now - ack.time > kResendAfterMs; };
    const std::scoped_lock lock(mutex_);
    // Age counts only once a resend is due: an entry first sent at 0 and last at 23,500 survives a
    // call at 24,000 and goes just after 24,500.
    std::erase_if(entries_, [&](const auto& entry) {
        return isDue(entry.second) && now - entry.second.timemain >= kGiveUpAfterMs;
    });

    std::vector<Message> due;
    for (auto& [id, ack] : entries_) {
        if (!isDue(ack)) continue;
        ack.time = now;
        due.push_back(ack.message);
    }
    return due;
}

}  // namespace socketplugin
