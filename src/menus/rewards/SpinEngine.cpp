/*
 * Turns the wheel by playing a stretched copy of `backupCurve`. `spinIndex` picks a resting angle
 * and hands the difference from the present one to `spinAngle`, which scales the copy and restarts
 * the clock. `update` then advances it until `time_` passes `duration_`, which frees the engine
 * and brings back the mark.
 */
#include "menus/rewards/SpinEngine.h"

#include <numeric>

#include "engine/base/Random.h"

namespace {

/// How far from a segment's middle the wheel may rest, as a share of the segment: well clear of its edges.
constexpr float kRestingSpread = 0.2f;

}  // namespace

float SpinEngine::SequenceCurve::getDistance(float time) const {
    float covered = 0;
    for (const Curve& stretch : curves) {
        if (time < stretch.duration) return covered + stretch.getDistance(time);
        time -= stretch.duration;
        covered += stretch.distance;
    }
    // Past the last stretch the whole distance is returned, so a late frame cannot overshoot.
    return covered;
}

float SpinEngine::SequenceCurve::duration() const {
    float sum = 0;
    for (const Curve& stretch : curves) sum += stretch.duration;
    return sum;
}

int SpinEngine::getRandomIndex(std::span<const float> ratio) {
    // A draw of 45 from the default weights drops to 25, then to 5, and stops at index 2. The last
    // index takes whatever remains.
    float draw = rng().real(0, std::reduce(ratio.begin(), ratio.end()));
    int index = 0;
    while (index + 1 < std::ssize(ratio) && draw > ratio[index]) draw -= ratio[index++];
    return index;
}

void SpinEngine::Scale(SequenceCurve& sequenceCurve, float timeScale, float distanceScale) {
    for (Curve& stretch : sequenceCurve.curves) {
        stretch.duration *= timeScale;
        stretch.distance *= distanceScale;
    }
}

float SpinEngine::spinIndex(int index) {
    if (!isSpinAvailable()) return 0;
    const float middle = kSegmentAngle * static_cast<float>(index);
    mark->setActive(false);
    onCompleted_ = [this, middle] {
        mark->setRotation(-middle);
        mark->setActive(true);
    };
    const float target = middle + kSegmentAngle * rng().real(-kRestingSpread, kRestingSpread);
    return spinAngle(wrapDegrees(target - node().rotation()));
}

float SpinEngine::spinAngle(float offsetAngle) {
    if (!isSpinAvailable()) return 0;
    // With a motion of 1440 degrees and an offset of 108 the factor is 1.075, which makes 1548
    // degrees; time stretches alike, so the speed is unchanged.
    const float stretch = 1 + offsetAngle / backupCurve.totalDistance();
    curve_ = backupCurve;
    Scale(curve_, stretch, stretch);
    time_ = 0;
    duration_ = curve_.duration();
    angleOffset_ = wrapDegrees(node().rotation());
    return duration_;
}

void SpinEngine::update() {
    if (isSpinAvailable()) return;
    time_ += gameTime().delta();
    node().setRotation(angleOffset_ + curve_.getDistance(time_));
    if (isSpinAvailable() && onCompleted_) std::exchange(onCompleted_, {})();
}
