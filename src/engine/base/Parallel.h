#pragma once

#include <cstddef>
#include <functional>

/// Calls `work` once for each index below `count`, on up to `threads` threads, the calling one among them,
/// and returns when all are done. Where no more threads can be started, those that run do the rest. The
/// indices are handed out in order, so the longest work should come first. `work` must not throw.
void forEachAtOnce(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);
