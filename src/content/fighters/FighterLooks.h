#pragma once

#include "engine/scene/Component.h"

namespace figure {

/// On a fighter's rig: what is only for the eye. It breathes out of step with the others, and its ragdoll
/// gets a knocked-out face and fades before the holder removes it.
class FighterLooks : public Component {
public:
    void knockOut();

private:
    void firstFrame() override;

    /// Negative when it is never removed.
    float secondsAsRagdoll_ = -1;
};

}  // namespace figure
