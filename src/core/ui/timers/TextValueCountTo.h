#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

/// Counts the whole number in its node's text up or down to a new value, in real time.
class TextValueCountTo : public Component {
public:
    /// After `delay`, counts on from whatever number then shows. The count that starts last wins.
    void newValueTo(std::int64_t valueTo, float duration, float delay = 0);
    /// Leaves the text as it is, and drops the counts that still wait.
    void stopCounting();

private:
    void update() override;

    Routine _newValueTo(std::int64_t valueTo, float duration, float delay);
    void readShownValue();
    void show(std::int64_t value) const;

    double currentValue_ = 0;
    std::int64_t valueTo_ = 0;
    float duration_ = 0;
    float time_ = 0;
    /// The time between two writes of the text, and that since the last one.
    float countDeltaTime_ = 0.025f;
    float currentCountTime_ = 0;
};
