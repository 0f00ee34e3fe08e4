#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// The debug log: plain lines on standard error. Any thread may write to it.
namespace logging {

void writeLine(std::string_view line);
void writeFault(std::string_view line);

/// The faults so far, oldest first. Only the first few hundred are kept.
std::vector<std::string> faults();
void forgetFaults();

}  // namespace logging

template <class... Args>
void debugLog(fmt::format_string<Args...> format, Args&&... args) {
    logging::writeLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Logs what a correct build never does: a missing resource or text, a caught exception. Tests fail on these.
template <class... Args>
void reportFault(fmt::format_string<Args...> format, Args&&... args) {
    logging::writeFault(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a callback of the game. An exception from it is reported, and the frame goes on.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        reportFault("Exception: {}", error.what());
    }
}
