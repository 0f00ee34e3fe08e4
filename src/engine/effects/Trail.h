#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Transient.h"
#include "engine/draw/Graphic.h"

/// A fading band along the way that its node has come through the world.
class Trail : public Graphic {
public:
    /// Seconds for which a place stays part of the trail.
    float lifetime = 0.25f;
    float width = 3;
    /// Factors along the trail, from 0 at the node to 1 where it ends.
    Curve widthOverLife{{0, 1}, {1, 0}};
    Keyframes<Color> colorOverLife{{0, Color{}}, {1, Color::clear()}};
    TimeBase timeBase = TimeBase::Scaled;

    /// Forgets the way so far: for a node that has jumped.
    void clear() { marks_.clear(); }
    /// In world units.
    float length() const;

    void draw(Painter& painter) const override;

private:
    struct Mark {
        Vec2 position;
        float age = 0;
    };

    void whenDisabled() override { clear(); }
    void lateUpdate() override;

    /// Oldest first.
    Transient<std::vector<Mark>> marks_;
};
