/*
 * Forwards each pointer callback to an event, so that other code can follow a finger without being
 * a listener itself.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// Turns the touches on its node into events. It takes presses or drags only while they have listeners.
class PointerRelay : public Component, public PointerListener {
public:
    Event<const Pointer&> onDown;
    Event<const Pointer&> onUp;
    Event<const Pointer&> onClick;
    Event<const Pointer&> onDragBegin;
    Event<const Pointer&> onDrag;
    Event<const Pointer&> onDragEnd;

    // One listener on any of the three claims the press; with none, the search for a target goes
    // on to the parent node.
    bool wantsPresses() const override {
        return onDown.hasListeners() || onUp.hasListeners() || onClick.hasListeners();
    }
    // Judged apart from presses, so the press may go to a node further up while the drag comes
    // here.
    bool wantsDrags() const override {
        return onDragBegin.hasListeners() || onDrag.hasListeners() || onDragEnd.hasListeners();
    }

private:
    void pointerDown(const Pointer& pointer) override { onDown(pointer); }
    void pointerUp(const Pointer& pointer) override { onUp(pointer); }
    void pointerClicked(const Pointer& pointer) override { onClick(pointer); }
    void dragBegan(const Pointer& pointer) override { onDragBegin(pointer); }
    void dragged(const Pointer& pointer) override { onDrag(pointer); }
    void dragEnded(const Pointer& pointer) override { onDragEnd(pointer); }
};
