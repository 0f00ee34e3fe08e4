/*
 * Maps the elapsed fraction of a change to its progress. The helpers describe the "in" shapes, and
 * `out` and `inOut` derive the others by mirroring them; elastic and bounce are written directly
 * as "out" shapes. `eased` settles both ends before choosing a shape, so the helpers get fractions
 * strictly between 0 and 1.
 */
#include "engine/animation/Ease.h"

#include "engine/math/Scalar.h"

namespace {

using Shape = float (*)(float);

float quad(float t) {
    return t * t;
}

float cubic(float t) {
    return t * t * t;
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float back(float t) {
    constexpr float kWindUp = 1.70158f;
    return t * t * ((kWindUp + 1) * t - kWindUp);
}

float outElastic(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kHalvings = 10;
    return 1 - std::exp2(-kHalvings * t) * std::cos(t * 2 * kPi / kPeriod);
}

/// A fall and three hops, each half as long as the one before.
float outBounce(float t) {
    constexpr float kFallsLong = 2.75f;
    float x = t * kFallsLong + 1;
    float halfHop = 1;
    // At t = 0.5, x starts at 2.375; taking off the first arc leaves 0.375 in a hop of length 1,
    // which gives about 0.77. The lower bound on `halfHop` keeps rounding near the end from adding
    // a fourth hop.
    while (x > 2 * halfHop && halfHop > 0.125f) {
        x -= 2 * halfHop;
        halfHop /= 2;
    }
    return 1 - x * (2 * halfHop - x);
}

float out(Shape in, float t) {
    // The shape turned by half a circle: `quad` at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

float inOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    // `outElastic` ends slightly off 1, so the exact end comes from here.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return out(quad, t);
        case Ease::InOutQuad: return inOut(quad, t);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return out(cubic, t);
        case Ease::InOutCubic: return inOut(cubic, t);
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return out(sine, t);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InBack: return back(t);
        case Ease::OutBack: return out(back, t);
        case Ease::OutElastic: return outElastic(t);
        case Ease::OutBounce: return outBounce(t);
    }
    return t;
}
