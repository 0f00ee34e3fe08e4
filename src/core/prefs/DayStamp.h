#pragma once

#include <string>

/// The text that marks a day in the preference store.
struct DayStamp {
    /// The local date as "dd/MM/yyyy".
    static std::string today();
};
