#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Text.h"

namespace kit {

/// On a counter's emblem: when the counter's number starts to rise, a string of coins arcs in from the middle
/// of the screen and the emblem bumps as each arrives.
class GainFlourish : public Graphic {
public:
    explicit GainFlourish(Text& number) : number_(number) {}

    /// Without a sprite there is only the bump.
    Sprite flying;

    void draw(Painter& painter) const override;

private:
    void whenEnabled() override;
    void lateUpdate() override;

    Ref<Text> number_;
    std::string shown_;
    float sinceGain_ = kInfinity;
};

}  // namespace kit
