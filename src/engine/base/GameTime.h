#pragma once

#include <cstdint>

#include "engine/base/Service.h"

/// Which of the two clocks something follows. Scaled time stands still while the game is paused.
enum class TimeBase { Scaled, Real };

/// The game's clocks, in seconds. They move once a frame, by the time that the frame was given.
class GameTime : public Service<GameTime> {
public:
    static constexpr float kFixedStep = 1.f / 120;
    /// A longer frame counts as this long in scaled time, so that a hitch never makes the battle leap.
    static constexpr float kLongestFrame = 0.1f;

    /// How fast scaled time runs, from the next frame on: 1, or 0 for a pause.
    float scale = 1;

    void beginFrame(float realSeconds);
    /// True while a physics step is due in this frame, and counts that step as taken.
    bool takeFixedStep();

    float delta(TimeBase base = TimeBase::Scaled) const {
        return base == TimeBase::Scaled ? delta_ : realDelta_;
    }
    float realDelta() const { return realDelta_; }
    /// Since the game started.
    double now(TimeBase base = TimeBase::Scaled) const { return base == TimeBase::Scaled ? now_ : realNow_; }
    double realNow() const { return realNow_; }
    std::uint64_t frame() const { return frame_; }

private:
    float delta_ = 0;
    float realDelta_ = 0;
    double now_ = 0;
    double realNow_ = 0;
    double unstepped_ = 0;
    std::uint64_t frame_ = 0;
};

inline GameTime& gameTime() {
    return GameTime::current();
}
