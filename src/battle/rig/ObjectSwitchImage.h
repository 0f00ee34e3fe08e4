#pragma once

#include "engine/draw/Image.h"

/// Gives the image on its node one picture for each side of the battle.
class ObjectSwitchImage : public Component {
public:
    Sprite type1Sprite;
    Sprite type2Sprite;

    void type1() { get<Image>().sprite = type1Sprite; }
    void type2() { get<Image>().sprite = type2Sprite; }
};
