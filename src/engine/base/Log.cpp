/*
 * Writes log lines to standard error and keeps the first faults in a list that a mutex guards.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace {

constexpr std::size_t kFaultsKept = 256;

std::mutex faultsMutex;
std::vector<std::string> keptFaults;

}  // namespace

namespace logging {

void writeLine(std::string_view line) {
    // The precision bounds the read, since a string view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void writeFault(std::string_view line) {
    writeLine(line);
    const std::lock_guard lock(faultsMutex);
    // Once full, later faults are still written but not kept.
    if (keptFaults.size() < kFaultsKept) keptFaults.emplace_back(line);
}

std::vector<std::string> faults() {
    const std::lock_guard lock(faultsMutex);
    return keptFaults;
}

void forgetFaults() {
    const std::lock_guard lock(faultsMutex);
    keptFaults.clear();
}

}  // namespace logging
