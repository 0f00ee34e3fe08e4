#pragma once

#include "battle/weapons/ArrowController.h"

/// Frees a ball that has stuck like an arrow, and sends it off again as a harmless prop.
class TennisMirror : public Component {
public:
    /// Multiplies the speed with which it comes back.
    float liveliness = 1;

    /// For the `onHit` of the ball's own arrow.
    void beMirror(float damage, ArrowController& controller, const Contact& coll);

private:
    Routine bounce(Contact coll, float lifetime);
};
