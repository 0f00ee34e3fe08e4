#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// The trajectory preview: a row of dots along the flight that would start at its node.
class BowGuideController : public Component {
public:
    /// One dot, with a graphic on or below it.
    Ref<Node> dotPrefab;
    /// At least 2.
    int numberOfDot = 2;
    /// The seconds of flight that the last dot stands for.
    float previewTime = 1;
    /// Factors on a dot's size and alpha, from 0 at the first dot to 1 at the last.
    Curve scaleCurve{{0, 1}};
    Curve colorCurve{{0, 1}};

    /// Shows the path of a launch at velocity `v` under the acceleration `a`.
    void preview(Vec2 v, Vec2 a, Color color);
    void hide() { node().setActive(false); }

    /// Made on first use.
    const std::vector<Ref<Node>>& dots();

private:
    std::vector<Ref<Node>> dots_;
};
