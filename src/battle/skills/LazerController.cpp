/*
 * Fits a line between two nodes late in the frame, when they have been moved, and scrolls its
 * texture.
 */
#include "battle/skills/LazerController.h"

#include "engine/base/GameTime.h"

void LazerController::lateUpdate() {
    const Vec2 start = LazerStart->worldPosition(), end = LazerEnd->worldPosition();
    LazerStart->setWorldRotation((end - start).angle());
    LazerEnd->setWorldRotation((start - end).angle());
    LazerLine->points = {start, end};
    LazerLine->repeatLength = textureLengthScale;
    // At a speed of 8, a frame of 0.02 seconds takes 0.16 off the phase.
    LazerLine->phase -= gameTime().delta() * textureScrollSpeed;
}
