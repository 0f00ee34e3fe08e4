/*
 * Turns the wall clock's date into fixed-width text: 5 March 2024 gives "05/03/2024".
 */
#include "core/prefs/DayStamp.h"

#include <fmt/core.h>

#include "engine/base/WallClock.h"

std::string DayStamp::today() {
    const auto date = wallClock().today();
    return fmt::format("{:02}/{:02}/{:04}", unsigned(date.day()), unsigned(date.month()), int(date.year()));
}
