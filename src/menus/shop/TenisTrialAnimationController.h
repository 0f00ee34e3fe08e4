#pragma once

#include "engine/scene/Component.h"

class ArrowController;

/// A preview of the racket: for as long as it is active it serves volleys of balls, which vanish at a line.
class TenisTrialAnimationController : public Component {
public:
    /// Seconds between volleys, and for which a ball lasts.
    float ShotPeriod = 1;
    /// The launch speed.
    float Force = 0;
    /// Degrees, one for each ball of a volley.
    std::vector<float> ShotAngles;
    Ref<Node> ShotPoint;
    /// A ball stops once it is to the right of this.
    Ref<Node> EndPoint;
    /// Inactive; each ball is a copy of it.
    Ref<ArrowController> Tenis;

    void Shot();

private:
    void firstFrame() override;

    void serve(float angle);
    void stopPastEnd(const Node& ball) const;
};
