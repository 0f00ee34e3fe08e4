/*
 * Works out a rectangle's world placement when it is first asked for and caches it until something
 * it depends on changes. Setters mark it and its descendants stale; the next read runs `place`,
 * which asks the parent for its placement and so brings ancestors up to date first. World-space
 * setters convert through the parent into local values.
 */
#include "engine/scene/LayoutRect.h"

Vec2 LayoutRect::anchorMin() const {
    return anchored_ || !outerRect() ? anchorMin_ : outerRect()->pivot_;
}

Vec2 LayoutRect::anchorMax() const {
    return anchored_ ? anchorMax_ : anchorMin();
}

void LayoutRect::setAnchors(Vec2 min, Vec2 max) {
    anchored_ = true;
    anchorMin_ = min;
    anchorMax_ = max;
    invalidate();
}

void LayoutRect::dropAnchors() {
    anchoredPosition_ = position();
    // Read while the anchors still count: stretched to 80 in a parent 100 wide, the field holds
    // -20 and must become 80.
    sizeBeyondAnchors_ = size();
    anchored_ = false;
}

void LayoutRect::setOffsets(Vec2 min, Vec2 max) {
    change(sizeBeyondAnchors_, max - min);
    setAnchoredPosition(min + sizeBeyondAnchors_ * pivot_);
}

void LayoutRect::setWorldPosition(Vec2 position) {
    setPosition(outerRect() ? outerRect()->toLocal(position) : position);
}

void LayoutRect::setWorldRotation(float degrees) {
    const LayoutRect* outer = outerRect();
    const float turn = wrapDegrees(degrees - (outer ? outer->worldRotation() : 0));
    // `place` subtracts the rotation under a mirrored parent. With the parent at 30 and 50 wanted,
    // -20 gives 30 + 20.
    setRotation(outer && outer->isMirrored() ? -turn : turn);
}

void LayoutRect::setWorldScale(Vec2 scale) {
    const Vec2 outer = outerRect() ? outerRect()->worldScale() : Vec2{1, 1};
    // A parent scale of 0 on either axis cannot be divided out, so the scale stays as it was.
    if (outer.x != 0 && outer.y != 0) setScale({scale.x / outer.x, scale.y / outer.y});
}

void LayoutRect::invalidate() {
    // Placing a rectangle places its ancestors first, so everything below a stale one is stale already.
    if (stale_) return;
    stale_ = true;
    invalidateChildren();
}

const LayoutRect::Placement& LayoutRect::place() const {
    placement_ = {localTransform(), anchorBox().size() + sizeBeyondAnchors_, scale_, rotation_};
    if (const LayoutRect* outer = outerRect()) {
        placement_.transform = outer->worldTransform() * placement_.transform;
        placement_.scale = outer->worldScale() * scale_;
        placement_.rotation = outer->worldRotation() + (outer->isMirrored() ? -rotation_ : rotation_);
    }
    stale_ = false;
    return placement_;
}

Rect LayoutRect::anchorBox() const {
    if (!anchored_ || !outerRect()) return {};
    const Rect outer = outerRect()->rect();
    return {outer.pointAt(anchorMin_), outer.pointAt(anchorMax_)};
}
