#pragma once

#include "engine/base/Task.h"

/// As on a system that has no thread left to give, while it lives.
struct NoThreadsToStart {
    NoThreadsToStart() { tasks::refuseThreads(true); }
    ~NoThreadsToStart() { tasks::refuseThreads(false); }
};
