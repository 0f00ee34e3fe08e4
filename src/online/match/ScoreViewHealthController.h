#pragma once

#include "engine/scene/Component.h"

class Image;
class StateAnimator;

/// One side's health bar in the header of a match.
class ScoreViewHealthController : public Component {
public:
    /// Real seconds from an empty bar to the full one of the next fighter; negative for never.
    float refillDelay = -1;
    Ref<Image> topImage;
    /// Its trigger "damage" is set at every loss.
    Ref<StateAnimator> damage;

    /// A fraction of full health. Anything else is clamped, and what is no number counts as none.
    void setHealth(float percentage);

private:
    Routine refill();
};
