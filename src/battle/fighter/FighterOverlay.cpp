/*
 * Finds the fighter in the parent node on the first frame, and negates the overlay's x scale and x
 * position if that fighter faces left.
 */
#include "battle/fighter/FighterOverlay.h"

#include "battle/fighter/QuiverlingCharacter.h"

void FighterOverlay::firstFrame() {
    archer = node().parent()->get<QuiverlingCharacter>();
    if (!archer->facesLeft()) return;
    constexpr Vec2 kMirror{-1, 1};
    node().setScale(node().scale() * kMirror);
    node().setPosition(node().position() * kMirror);
}
