#pragma once

#include <chrono>

namespace socketplugin {

// The timing of a match, which no message carries: the server and every game count on the same values.

/// From the pairing to the start of a match. Both players watch the introduction meanwhile.
inline constexpr std::chrono::seconds kMatchIntroduction{3};
/// From the start of a countdown match to its end. The players' clocks count it down.
inline constexpr std::chrono::seconds kCountdownLength{90};

}  // namespace socketplugin
