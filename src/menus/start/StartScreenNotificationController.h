#pragma once

#include <string_view>
#include <vector>

#include "engine/base/PerRun.h"

/// Lets the offers that the menus make unasked take turns, in the order of a stored queue.
class StartScreenNotificationController {
public:
    /// One kind of offer.
    struct NotificationInfo {
        std::string_view NotificationPrefKey;
        /// How many offers of the kind there are to make now.
        int (*NotificationCount)();
        void (*ShowNotification)();
    };

    /// Lets a configuration source replace the queue. Only the first call does anything.
    static void InitNotification();

    /// Indices of the kinds: 0 a character offer, 1 the free-video chain, 2 a free trial. While none is
    /// stored, or what is stored is unreadable, it is those three in turn.
    static std::vector<int> GetNotificationQueue();
    static void SetNotificationQueue(const std::vector<int>& queue);

    /// Opens the next kind that has something to offer. The place shown last is never the next one, and an
    /// index that names no kind is skipped.
    static void ShowNotification();

private:
    static constexpr int kNoneShown = -1;

    static inline PerRun<bool> initialized = false;
    /// The place in the queue of the kind shown last in this run.
    static inline PerRun<int> count = kNoneShown;
};
