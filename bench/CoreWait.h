#pragma once

#include <fstream>

/// How long, in milliseconds, the calling thread has waited for a core since it started: the time that it
/// was ready to run and another task ran in its place, which the machine decides, not the code that the
/// thread runs. Zero where the kernel keeps no such count.
inline double coreWaitMilliseconds() {
    // Time on a core, then time waiting for one, both in nanoseconds.
    std::ifstream counts("/proc/thread-self/schedstat");
    double onCore = 0, waiting = 0;
    if (!(counts >> onCore >> waiting)) return 0;
    return waiting / 1e6;
}
