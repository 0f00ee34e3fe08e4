#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class InputField;

/// Delivers each frame's touches to the pointer listeners under them, and typing to the focused field.
class InputRouter : public Service<InputRouter> {
public:
    /// How far a finger moves, in pixels, before its press becomes a drag.
    int dragThreshold = 10;
    Ref<InputField> focusedField;

    void routeQueuedEvents();

    /// The node that a press at this point would go to, or null.
    static Node* pressTargetAt(Vec2 point);

private:
    struct Gesture {
        Pointer pointer;
        Ref<Node> pressed;
        Ref<Node> dragTarget;
        bool dragging = false;
    };

    void route(const TouchEvent& event);
    void route(const WheelEvent& event);
    void route(Key key);
    void route(const TypedText& typed);

    void press(const TouchEvent& event);
    void move(Gesture& gesture, Vec2 position) const;
    static void release(const Gesture& gesture, bool mayClick);

    std::vector<Gesture> gestures_;
};

inline InputRouter& inputRouter() {
    return InputRouter::current();
}
