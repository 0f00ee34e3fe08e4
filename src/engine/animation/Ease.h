#pragma once

/// The shape of a change over time. "In" starts gently, "Out" ends gently.
enum class Ease {
    Linear,
    Step,  ///< Stays at the start, and jumps when the time is up.
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,   ///< Winds up first.
    OutBack,  ///< Overshoots by a tenth.
    OutElastic,
    OutBounce,
};

/// How far along the change is when the fraction `t` of its time has passed: exactly 0 up to the start, and
/// exactly 1 from the end on.
float eased(Ease ease, float t);
