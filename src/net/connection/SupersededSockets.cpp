/*
 * Tracks when each replaced socket last received something, and closes and forgets those silent
 * for too long.
 */
#include "net/connection/SupersededSockets.h"

#include <limits>

namespace socketplugin {
namespace {

/// Longer than a server waits for a silent player or goes on resending.
constexpr double kCloseAfterSilenceMs = 60000;

}  // namespace

void SupersededSockets::add(std::shared_ptr<DatagramSocket> socket, double now) {
    const std::scoped_lock lock(mutex_);
    lastHeard_.emplace(std::move(socket), now);
}

void SupersededSockets::heard(const std::shared_ptr<DatagramSocket>& socket, double now) {
    const std::scoped_lock lock(mutex_);
    // The current socket's datagrams are reported here too; it has no entry and must not gain one,
    // or closeSilent could close it.
    if (const auto found = lastHeard_.find(socket); found != lastHeard_.end()) found->second = now;
}

void SupersededSockets::closeSilent(double now) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(lastHeard_, [now](const auto& entry) {
        const bool silent = now - entry.second >= kCloseAfterSilenceMs;
        if (silent) entry.first->close();
        return silent;
    });
}

void SupersededSockets::closeAll() {
    // Infinity minus any finite time exceeds the limit, so every entry counts as silent.
    closeSilent(std::numeric_limits<double>::infinity());
}

}  // namespace socketplugin
