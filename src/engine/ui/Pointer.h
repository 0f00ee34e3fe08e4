#pragma once

#include "engine/math/Vec2.h"

/// One finger, from its press to its release. Positions are in world units.
struct Pointer {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the event before.
    Vec2 delta;
};

/// For a component that takes touches. A press goes to the nearest node, at or above the graphic that it
/// lands on, with a live listener that wants presses, and its drag to the nearest that wants drags. Each then
/// hears of that finger until it lifts. When the two differ, the drag cancels the press: a list scrolls
/// without clicking its rows.
class PointerListener {
public:
    virtual bool wantsPresses() const { return false; }
    virtual bool wantsDrags() const { return false; }
    virtual bool wantsWheel() const { return false; }

    virtual void pointerDown(const Pointer&) {}
    /// After every `pointerDown`, also when the press was cancelled.
    virtual void pointerUp(const Pointer&) {}
    /// After `pointerUp`, when the finger lifted over the node on which it went down.
    virtual void pointerClicked(const Pointer&) {}

    /// Once the finger has moved beyond the drag threshold.
    virtual void dragBegan(const Pointer&) {}
    virtual void dragged(const Pointer&) {}
    virtual void dragEnded(const Pointer&) {}

    virtual void wheelTurned(float /*notches*/) {}

protected:
    ~PointerListener() = default;
};
