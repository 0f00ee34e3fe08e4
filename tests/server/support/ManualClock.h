/*
 * Implements the server's clock with two plain fields, so that tests can move time and date
 * separately.
 */
#pragma once

#include "server/Clock.h"

/// Shows whatever the test sets.
struct ManualClock final : server::Clock {
    server::Milliseconds now() const override { return time; }
    std::chrono::local_days today() const override { return date; }

    server::Milliseconds time{1'000'000};
    std::chrono::local_days date{std::chrono::year(2030) / 1 / 1};
};
