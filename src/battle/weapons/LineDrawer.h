#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// The bow's string: its node's first two children are bars, pivoted on their left edges, which it stretches
/// from each tip of the bow to the nock.
class LineDrawer : public Component {
public:
    /// The two tips.
    Ref<Node> point1;
    Ref<Node> point2;
    /// The nock.
    Ref<Node> center;
    /// The bars from `point1` and from `point2` to the nock: the first two children, found at the first
    /// frame.
    Ref<Node> line1;
    Ref<Node> line2;
    Color LineColor;
    /// Holds the nock midway between the tips, wherever the animation would put it.
    bool released = false;

    void reset() { released = true; }

private:
    void firstFrame() override;
    void lateUpdate() override;

    void stretch(Node& bar, const Node& tip) const;
};
