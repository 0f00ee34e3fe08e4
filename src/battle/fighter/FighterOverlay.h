#pragma once

#include "engine/scene/Component.h"

class QuiverlingCharacter;

/// An effect that is laid directly under a fighter's root. It is drawn for a fighter that faces right, and
/// mirrors itself for one that does not.
class FighterOverlay : public Component {
public:
    /// The fighter, from the first frame on.
    Ref<QuiverlingCharacter> archer;

protected:
    void firstFrame() override;
};
