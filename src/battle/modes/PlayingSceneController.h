#pragma once

#include "engine/scene/Component.h"

/// Runs the single-player match.
class PlayingSceneController : public Component {
public:
    /// An offline match is being played.
    static inline bool playing = false;
};
