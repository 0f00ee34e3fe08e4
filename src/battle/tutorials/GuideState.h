#pragma once

/// What the battle needs to know of the tutorials. Their driver derives from this.
struct GuideState {
    /// A player who dies meanwhile is simply given a new fighter.
    static inline bool inGuide = false;
};
