#pragma once

#include <chrono>

#include "engine/scene/Component.h"

class Text;

/// What the clocks that count down and up share: a time, written into a text five times a second.
class TimerText : public Component {
public:
    /// Counts scaled time; otherwise real time.
    bool useTimeScale = true;
    /// In seconds; not a number until it is set or the clock starts.
    float currentTime = kNotANumber;
    /// When unset, the text of its own node.
    Ref<Text> text;
    /// Holds both the time and the text.
    bool stop = false;

protected:
    using SplitTime = std::chrono::hh_mm_ss<std::chrono::milliseconds>;

    explicit TimerText(TimeBase refreshBase) : refreshBase_(refreshBase) {}

    /// Rounded to the millisecond. Less than no time is none.
    static SplitTime split(float time);

    /// For the first frame. A time that was set before then wins over `startTime`.
    void begin(float startTime);
    float frameTime() const { return gameTime().delta(useTimeScale ? TimeBase::Scaled : TimeBase::Real); }

private:
    virtual std::string format(float time) const = 0;

    void whenEnabled() override;
    Routine keepRefreshing();

    TimeBase refreshBase_;
};
