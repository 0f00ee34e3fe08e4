#pragma once

#include <span>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

/// Turns its node, the lucky wheel, so that it comes to rest on a chosen segment. Segment i lies i segments
/// clockwise of the first, which is under the pointer while the wheel is not turned.
class SpinEngine : public Component {
public:
    /// One stretch of a motion.
    struct Curve {
        float duration = 0;
        /// In degrees, counter-clockwise.
        float distance = 0;
        /// From the fraction of the duration to the fraction of the distance.
        ::Curve curve;

        float getDistance(float time) const { return distance * curve.evaluate(time / duration); }
    };

    struct SequenceCurve {
        std::vector<Curve> curves;

        float getDistance(float time) const;
        float totalDistance() const { return getDistance(kInfinity); }
        float duration() const;
    };

    static constexpr int divideNumber = 10;
    static constexpr float kSegmentAngle = 360.f / divideNumber;
    /// The weight of each segment in the draw.
    static constexpr float divideRatio[divideNumber]{20, 20, 17, 10, 8, 8, 6, 4, 2, 5};

    /// The motion that every spin is a stretched copy of. It must make a whole number of turns.
    SequenceCurve backupCurve;
    /// A child of the wheel, shown over the winning segment.
    Ref<Node> mark;

    static int getRandomIndex(std::span<const float> ratio = divideRatio);
    static void Scale(SequenceCurve& sequenceCurve, float timeScale, float distanceScale);

    bool isSpinAvailable() const { return time_ > duration_; }

    // Each answers how many seconds the wheel will turn, or 0 and does nothing while it turns already.

    float spinIndex(int index);
    /// Turns by the motion's own distance and `offsetAngle` more.
    float spinAngle(float offsetAngle);

private:
    void update() override;

    SequenceCurve curve_;
    float time_ = 1;
    float duration_ = 0;
    /// The wheel's angle when the motion began.
    float angleOffset_ = 0;
    std::function<void()> onCompleted_;
};
