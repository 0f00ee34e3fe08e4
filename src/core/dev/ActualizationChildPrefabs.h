#pragma once

#include "engine/scene/Component.h"

/// Previews what the `UpdatePrefab` placeholders among its node's children will become. It never acts by
/// itself.
class ActualizationChildPrefabs : public Component {
public:
    bool isActualizable = false;

    /// With `isActualizable` each empty placeholder gets a copy of its template as a child; without it the
    /// placeholders are emptied again.
    void actualize() const;
};
