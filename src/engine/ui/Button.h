#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// Raises `onClick` for a tap on any graphic at or below its node that takes touches.
class Button : public Component, public PointerListener {
public:
    Event<> onClick;
    /// Off, it still swallows touches but does nothing.
    bool interactable = true;

    /// Wires `onClick`, with the arguments of `Event::wire`.
    template <class... Args>
    Button& wire(Args&&... args) {
        onClick.wire(std::forward<Args>(args)...);
        return *this;
    }

    /// A finger is holding it down.
    bool isPressed() const { return interactable && pressed_; }

    bool wantsPresses() const override { return true; }

private:
    void whenDisabled() override { pressed_ = false; }
    void pointerDown(const Pointer&) override { pressed_ = true; }
    void pointerUp(const Pointer&) override { pressed_ = false; }
    void pointerClicked(const Pointer&) override {
        if (interactable) onClick();
    }

    bool pressed_ = false;
};
