#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

/// Marks a node that comes into view from a smaller or larger, fainter start, as a popup does. Each time it
/// comes alive, its pictures are made at its own scale and at the one it begins with, with the frame in which
/// it does, when it is not seen yet, so that its first frames on the screen wait for none, and what it shows
/// while it grows is drawn from them.
class SpringsIn : public Component {
public:
    /// Those that came alive since the last call, oldest first.
    static std::vector<Ref<Node>> takeArrivals();

private:
    void whenEnabled() override;
};
