/*
 * Holds the process-wide switch that makes thread starts fail on request; being atomic, it can be
 * read from any thread.
 */
#include "engine/base/Task.h"

#include <atomic>

namespace {

std::atomic<bool> threadsRefused = false;

}  // namespace

void tasks::throwIfRefused() {
    if (threadsRefused.load(std::memory_order_relaxed))
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

void tasks::refuseThreads(bool refused) {
    threadsRefused.store(refused, std::memory_order_relaxed);
}
