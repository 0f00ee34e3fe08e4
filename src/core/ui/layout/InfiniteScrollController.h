#pragma once

#include "engine/scene/Component.h"

/// Makes a ring of its node's children along x: one whose right edge passes a marker comes back at the other.
/// Something else moves them.
class InfiniteScrollController : public Component {
public:
    /// Put on the node's lower-left and upper-right corners at the first frame.
    Ref<Node> ClampStart;
    Ref<Node> ClampEnd;

private:
    void firstFrame() override;
    void update() override;

    std::vector<Ref<Node>> Childs_;
};
