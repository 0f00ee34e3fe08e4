#pragma once

#include "engine/scene/Component.h"

class QuiverlingCharacter;

namespace figure {

/// On a fighter's rig: what is only for the eye. It breathes out of step with the others, a computer
/// archer turns up in some character's costume, and a ragdoll gets a knocked-out face and fades before the
/// holder removes it.
class FighterLooks : public Component {
public:
    void knockOut();

private:
    void firstFrame() override;
    void disguise(QuiverlingCharacter& fighter);

    /// Negative when it is never removed.
    float secondsAsRagdoll_ = -1;
};

}  // namespace figure
