#pragma once

#include "engine/base/PerRun.h"

/// What the battle needs to know of the tutorials. Their driver derives from this.
struct GuideState {
    /// A player who dies meanwhile is simply given a new fighter.
    static inline PerRun<bool> inGuide = false;
};
