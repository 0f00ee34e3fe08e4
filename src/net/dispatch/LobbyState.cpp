/*
 * Guards the rankings with one mutex: readers get a whole copy, and an update merges and replaces
 * in one step.
 */
#include "net/dispatch/LobbyState.h"

namespace socketplugin {

Rankings LobbyState::rankings() const {
    const std::scoped_lock lock(mutex_);
    return rankings_;
}

void LobbyState::updateRankings(Rankings latest) {
    const std::scoped_lock lock(mutex_);
    for (std::size_t slot = 0; slot < kHistorySlots; ++slot) {
        // Without this, a message that leaves a slot out would erase the row shown there.
        if (!latest.historyranking[slot]) latest.historyranking[slot] = rankings_.historyranking[slot];
    }
    rankings_ = std::move(latest);
}

}  // namespace socketplugin
