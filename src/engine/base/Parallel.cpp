/*
 * Spreads indices over threads that draw them from one atomic counter, so no index is handed out
 * twice.
 */
#include "engine/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/base/Task.h"

void forEachAtOnce(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    // The calling thread is the one subtracted: 3 items and 8 threads give 2 helpers, and no items
    // give 0 without wrapping below zero.
    const std::size_t helpers = std::min<std::size_t>(count, std::max(threads, 1u)) - (count > 0);
    std::vector<std::jthread> helping;
    helping.reserve(helpers);
    for (std::size_t helper = 0; helper < helpers; ++helper) {
        try {
            tasks::throwIfRefused();
            helping.emplace_back(takeTurns);
        } catch (const std::system_error&) {
            break;  // Fewer threads only take longer.
        }
    }
    // On return `helping` joins its threads before `next` goes.
    takeTurns();
}
