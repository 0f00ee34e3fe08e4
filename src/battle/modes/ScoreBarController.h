#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class ScoreBarInterface {
public:
    virtual void initValue(int score) = 0;
    /// `scoreFrom` is where on the screen the points were earned.
    virtual void addScore(int score, Vec2 scoreFrom) = 0;

protected:
    ~ScoreBarInterface() = default;
};

/// Keeps a score in the text of its child "Value".
class ScoreBarController : public Component, public ScoreBarInterface {
public:
    /// It counts, but shows nothing.
    bool HideScore = false;
    Event<> onScored;

    void initValue(int score) override;
    void addScore(int score, Vec2 scoreFrom) override;

private:
    void whenCreated() override { initValue(value_); }

    int value_ = 0;
};
