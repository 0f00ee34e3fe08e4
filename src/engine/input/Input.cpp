/*
 * Queues posted events and plays them into the state of fingers and keys one at a time. A frame
 * calls `beginFrame` to clear what held for the last one, then `takeNext` until it returns none.
 * The state is updated before an event is returned, so its handler sees the fingers as they were
 * at that event, not at the end of the frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

void Input::post(InputEvent event) {
    queued_.push_back(std::move(event));
}

void Input::beginFrame() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : touches_) touch.began = false;
    keys_.clear();
    pointerWentDown_ = pointerWentUp_ = false;
}

std::optional<InputEvent> Input::takeNext() {
    if (queued_.empty()) return std::nullopt;
    InputEvent event = std::move(queued_.front());
    queued_.erase(queued_.begin());
    if (const auto* touched = std::get_if<TouchEvent>(&event)) apply(*touched);
    if (const auto* key = std::get_if<Key>(&event)) keys_.push_back(*key);
    return event;
}

const Touch* Input::touch(int finger) const {
    const auto found = std::ranges::find(touches_, finger, &Touch::finger);
    return found == touches_.end() ? nullptr : &*found;
}

bool Input::wentDown(Key key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

void Input::apply(const TouchEvent& event) {
    if (event.kind == TouchEvent::Kind::Press) {
        // A finger has at most one entry: pressing again replaces one lifted in this frame.
        std::erase_if(touches_, [&](const Touch& touch) { return touch.finger == event.finger; });
        // Also true when no touch is left. Fingers already lifted do not keep a new one from
        // becoming primary.
        if (std::ranges::all_of(touches_, &Touch::ended)) {
            primaryFinger_ = event.finger;
            pointerWentDown_ = true;
        }
        touches_.push_back({event.finger, event.position, true});
    }
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    // Ignores moves without a press, such as those of a hovering mouse.
    if (touch == touches_.end() || touch->ended) return;
    touch->position = event.position;
    touch->ended = event.kind == TouchEvent::Kind::Release;

    if (primaryFinger_ != event.finger) return;
    pointerPosition_ = event.position;
    if (touch->ended) {
        pointerWentUp_ = true;
        primaryFinger_.reset();
    }
}
