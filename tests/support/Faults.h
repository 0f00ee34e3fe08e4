#pragma once

#include "engine/base/Log.h"

/// The faults reported since the last call.
inline std::vector<std::string> takeFaults() {
    auto faults = logging::faults();
    logging::forgetFaults();
    return faults;
}
