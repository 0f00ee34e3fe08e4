/*
 * Freezes the fighter on the first frame, once the base class has set archer, and thaws it through
 * destroy() after kDuration seconds; further calls of destroy() do nothing.
 */
#include "battle/fighter/FreezeElement.h"

#include "battle/fighter/QuiverlingCharacter.h"

void FreezeElement::firstFrame() {
    FighterOverlay::firstFrame();
    archer->audioSource->playOneShot("Freeze sound");
    archer->setFreeze(true);
    callAfter(kDuration, [this] { destroy(); });
}

void FreezeElement::destroy() {
    if (std::exchange(destroyed_, true)) return;
    if (archer) archer->setFreeze(false);
    node().destroy();
}
