#pragma once

#include "core/services/ServiceSettings.h"

struct GlobalVariable {
    /// The ad unit of the rewarded video.
    static const std::string& rewardedvideo() { return serviceSettings().adUnit; }
};
