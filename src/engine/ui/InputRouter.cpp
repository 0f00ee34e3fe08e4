/*
 * Turns queued input into calls on listeners. Each finger that is down has an entry in `gestures_`
 * with the nodes chosen at its press, so its later events go there whatever lies beneath by then.
 * The wheel's target is looked up at each turn, while keys and typed text go to `focusedField`.
 */
#include "engine/ui/InputRouter.h"

#include <algorithm>

#include "engine/draw/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Visible.h"

namespace {

using Wish = bool (PointerListener::*)() const;

std::vector<PointerListener*> listenersOn(const Node& node) {
    std::vector<PointerListener*> listeners = node.findAll<PointerListener>();
    std::erase_if(listeners,
                  [](PointerListener* listener) { return !dynamic_cast<Component&>(*listener).isLive(); });
    return listeners;
}

Node* nodeUnder(Vec2 point) {
    const std::vector<Visible> items = collectVisible();
    // Searched from the back, so of several items that catch the touch the last in the list wins.
    const auto top = std::find_if(items.rbegin(), items.rend(),
                                  [&](const Visible& item) { return item.catchesTouchAt(point); });
    return top == items.rend() ? nullptr : &top->graphic->node();
}

Node* nearestThat(Wish wish, Node* node) {
    while (node && std::ranges::none_of(listenersOn(*node), wish)) node = node->parent();
    return node;
}

template <class Notice, class Argument>
void tell(const Node* node, Notice notice, const Argument& argument) {
    // Callers may pass null, as for a press that hit nothing.
    if (!node || node->isDoomed()) return;
    for (PointerListener* listener : listenersOn(*node)) guarded([&] { (listener->*notice)(argument); });
}

}  // namespace

void InputRouter::routeQueuedEvents() {
    input().beginFrame();
    while (const auto event = input().takeNext())
        std::visit([this](const auto& next) { route(next); }, *event);
}

Node* InputRouter::pressTargetAt(Vec2 point) {
    return nearestThat(&PointerListener::wantsPresses, nodeUnder(point));
}

void InputRouter::route(const TouchEvent& event) {
    const auto gesture =
        std::ranges::find(gestures_, event.finger, [](const Gesture& g) { return g.pointer.finger; });
    if (gesture != gestures_.end()) {
        // A release may come from a new place, so the last step of a drag is delivered before its
        // end. A press is left out, as its position belongs to the next gesture.
        if (event.kind != TouchEvent::Kind::Press) move(*gesture, event.position);
        if (event.kind == TouchEvent::Kind::Move) return;
        // A second press of one finger means that its release was lost.
        release(*gesture, event.kind == TouchEvent::Kind::Release);
        gestures_.erase(gesture);
    }
    if (event.kind == TouchEvent::Kind::Press) press(event);
}

void InputRouter::route(const WheelEvent& event) {
    tell(nearestThat(&PointerListener::wantsWheel, nodeUnder(event.position)), &PointerListener::wheelTurned,
         event.amount);
}

void InputRouter::route(Key key) {
    if (focusedField) focusedField->pressKey(key);
}

void InputRouter::route(const TypedText& typed) {
    if (focusedField) focusedField->type(typed.text);
}

void InputRouter::press(const TouchEvent& event) {
    Node* under = nodeUnder(event.position);
    const Gesture gesture{{event.finger, event.position, event.position},
                          nearestThat(&PointerListener::wantsPresses, under),
                          nearestThat(&PointerListener::wantsDrags, under)};
    gestures_.push_back(gesture);
    // Done before `pointerDown`, in which another field may take the focus; afterwards this would
    // end the new field's editing if its node were not the pressed one.
    if (focusedField && &focusedField->node() != gesture.pressed) focusedField->endEditing();
    tell(gesture.pressed, &PointerListener::pointerDown, gesture.pointer);
}

void InputRouter::move(Gesture& gesture, Vec2 position) const {
    Pointer& pointer = gesture.pointer;
    pointer.delta = position - pointer.position;
    // Kept up to date even without a drag target, since `release` looks here for a click.
    pointer.position = position;
    if (!gesture.dragTarget || pointer.delta == Vec2{}) return;

    if (!gesture.dragging) {
        // Measured from the press, not from the last event, so slow movement adds up. With a
        // threshold of 10 and 2 pixels per unit, 4 units are still a press and 5 begin a drag.
        if (distance(position, pointer.pressPosition) * screen().pixelsPerUnit() < dragThreshold) return;
        gesture.dragging = true;
        // The press is emptied as it is cancelled, so `release` sends neither a second `pointerUp`
        // nor a click. A node that takes both keeps its press.
        if (gesture.pressed != gesture.dragTarget)
            tell(std::exchange(gesture.pressed, {}), &PointerListener::pointerUp, pointer);
        tell(gesture.dragTarget, &PointerListener::dragBegan, pointer);
    }
    tell(gesture.dragTarget, &PointerListener::dragged, pointer);
}

void InputRouter::release(const Gesture& gesture, bool mayClick) {
    // Decided before `pointerUp`, whose listeners may change what lies under the finger.
    const bool clicked = mayClick && pressTargetAt(gesture.pointer.position) == gesture.pressed;
    tell(gesture.pressed, &PointerListener::pointerUp, gesture.pointer);
    if (clicked) tell(gesture.pressed, &PointerListener::pointerClicked, gesture.pointer);
    if (gesture.dragging) tell(gesture.dragTarget, &PointerListener::dragEnded, gesture.pointer);
}
