#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// In a character's template: the colour of the stick figure from this node down.
class StickmanColorChange : public Component {
public:
    /// The sprites that count as the figure's lines.
    static constexpr char kStick[] = "stick";
    static constexpr char kRoundStick[] = "stickround";

    explicit StickmanColorChange(Color color = {}) : color(color) {}

    /// A fully transparent one hides the lines.
    Color color;

    void ApplyColor(const Node& archer) const;
};
