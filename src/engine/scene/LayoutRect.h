#pragma once

#include "engine/math/Affine.h"

/// Points of a rectangle as fractions of it, for anchors and pivots.
namespace anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Where a node is: its position, rotation and scale in its parent's space, and its rectangle.
///
/// The rectangle lies around the node's origin as the pivot says; it is empty until it is given a size. A
/// node is measured from its parent's origin until it is given anchors, two points of the parent's rectangle.
/// It then keeps its place relative to them and, where they are apart, stretches with them.
class LayoutRect {
public:
    virtual ~LayoutRect() = default;

    Vec2 position() const { return anchorPoint() + anchoredPosition_; }
    void setPosition(Vec2 position) { setAnchoredPosition(position - anchorPoint()); }
    /// Degrees counter-clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { change(rotation_, degrees); }
    /// A negative x mirrors the node and everything below it.
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { change(scale_, scale); }
    void setScale(float scale) { setScale({scale, scale}); }

    Vec2 size() const { return placed().size; }
    /// Keeps the anchors, and the pivot where it is.
    void setSize(Vec2 size) { change(sizeBeyondAnchors_, size - anchorBox().size()); }
    void setWidth(float width) { setSize({width, size().y}); }
    void setHeight(float height) { setSize({size().x, height}); }
    /// In the node's own space.
    Rect rect() const { return {-size() * pivot_, size() * (Vec2{1, 1} - pivot_)}; }

    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { change(pivot_, pivot); }
    Vec2 anchorMin() const;
    Vec2 anchorMax() const;
    /// Keeps the anchored position and the offsets, so the node moves to its new anchors.
    void setAnchors(Vec2 min, Vec2 max);
    /// The origin, measured from the anchors.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 position) { change(anchoredPosition_, position); }
    /// The lower-left corner from the first anchor, and the upper-right one from the second.
    Vec2 offsetMin() const { return anchoredPosition_ - sizeBeyondAnchors_ * pivot_; }
    Vec2 offsetMax() const { return offsetMin() + sizeBeyondAnchors_; }
    void setOffsets(Vec2 min, Vec2 max);

    /// From the node's own space into the world.
    const Affine& worldTransform() const { return placed().transform; }
    /// From the node's own space into its parent's.
    Affine localTransform() const { return Affine::placing(position(), rotation_, scale_); }
    Vec2 toWorld(Vec2 point) const { return worldTransform().point(point); }
    Vec2 toWorldVector(Vec2 vector) const { return worldTransform().vector(vector); }
    Vec2 toLocal(Vec2 worldPoint) const { return worldTransform().inverse().point(worldPoint); }
    /// The upright box around the rectangle.
    Rect worldRect() const { return worldTransform().bounds(rect()); }

    Vec2 worldPosition() const { return worldTransform().origin; }
    void setWorldPosition(Vec2 position);
    /// The node's space is the world's, scaled by `worldScale` and then turned by `worldRotation`. So a
    /// mirrored node with a world rotation of 0 has its +x axis pointing left.
    float worldRotation() const { return placed().rotation; }
    void setWorldRotation(float degrees);
    Vec2 worldScale() const { return placed().scale; }
    void setWorldScale(Vec2 scale);
    bool isMirrored() const { return worldScale().x * worldScale().y < 0; }

protected:
    /// Forgets the cached placement of this rectangle and of all that hang below it.
    void invalidate();
    void dropAnchors();

private:
    struct Placement {
        Affine transform;
        Vec2 size;
        Vec2 scale;
        float rotation = 0;
    };

    virtual const LayoutRect* outerRect() const = 0;
    virtual void invalidateChildren() = 0;

    template <class T>
    void change(T& field, T value) {
        if (field == value) return;
        field = value;
        invalidate();
    }
    const Placement& placed() const { return stale_ ? place() : placement_; }
    const Placement& place() const;
    /// What the two anchors span, in the parent's space.
    Rect anchorBox() const;
    Vec2 anchorPoint() const { return anchored_ ? anchorBox().pointAt(pivot_) : Vec2{}; }

    Vec2 anchoredPosition_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    Vec2 sizeBeyondAnchors_;
    Vec2 pivot_ = anchor::kCenter;
    Vec2 anchorMin_;
    Vec2 anchorMax_;
    bool anchored_ = false;
    mutable bool stale_ = true;
    mutable Placement placement_;
};
