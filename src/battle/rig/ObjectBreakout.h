#pragma once

#include "engine/scene/Component.h"

/// A piece of a fighter that flies off once this is enabled. Templates hold it disabled, and death enables
/// it.
class ObjectBreakout : public Component {
public:
    /// Seconds for which the loose piece lasts.
    float destroytime = 0;
    /// The impulse is drawn between these, given for a fighter that faces right.
    Vec2 breakForceMin;
    Vec2 breakForceMax;
    /// Optional: a template that flies off in the piece's stead.
    Ref<Node> updatePrefab;
    /// Raised only when the piece itself flies.
    Event<> onBreakOut;

private:
    void firstFrame() override;

    void throwReplacement(Vec2 impulse);
    void throwPiece(Vec2 impulse);
};
