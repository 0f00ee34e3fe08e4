/*
 * Moves the shown number towards a target a little each frame. A routine waits out the delay and
 * sets up the count, which update() then carries on while `time_` is below `duration_`. Writes to
 * the text are spaced out, except the last, which is exact.
 */
#include "core/ui/timers/TextValueCountTo.h"

#include "core/prefs/Numbers.h"
#include "core/util/UniversalFunc.h"
#include "engine/draw/Text.h"

void TextValueCountTo::newValueTo(std::int64_t valueTo, float duration, float delay) {
    start(_newValueTo(valueTo, duration, delay));
}

void TextValueCountTo::stopCounting() {
    stopRoutines();
    // Ending the routines drops only the waiting counts; this ends the one that update() is
    // running.
    time_ = duration_;
}

Routine TextValueCountTo::_newValueTo(std::int64_t valueTo, float duration, float delay) {
    // Nothing is touched before the wait is over, so an earlier count runs on until then.
    co_await realSeconds(delay);
    valueTo_ = valueTo;
    duration_ = duration;
    time_ = 0;
    currentCountTime_ = 0;
    readShownValue();
    // With no duration update() returns at once and would never write the target.
    if (duration <= 0) show(valueTo);
}

void TextValueCountTo::update() {
    if (time_ >= duration_) return;
    const float step = gameTime().realDelta();
    time_ += step;
    const auto target = static_cast<double>(valueTo_);
    if (time_ >= duration_) {
        currentValue_ = target;
        return show(valueTo_);
    }

    // The last step may be longer than the time that is left, and must not carry the number past its target.
    currentValue_ = mix(currentValue_, target, clamp01(step / (duration_ - time_)));
    currentCountTime_ += step;
    if (currentCountTime_ > countDeltaTime_) {
        // Keeps the excess: 0.03 leaves 0.005 towards the next write.
        currentCountTime_ -= countDeltaTime_;
        show(UniversalFunc::FloorToLong(currentValue_));
    }
}

void TextValueCountTo::readShownValue() {
    const std::string_view shown = get<Text>().text;
    const auto value = parseDecimal<std::int64_t>(shown);
    if (!value) return debugLog("Cannot count on from \"{}\"", shown);
    currentValue_ = static_cast<double>(*value);
}

void TextValueCountTo::show(std::int64_t value) const {
    get<Text>().text = std::to_string(value);
}
