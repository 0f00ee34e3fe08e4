#pragma once

#include <cstdint>
#include <map>

#include "engine/input/Input.h"

union SDL_Event;
struct SDL_Window;

/// Turns a window's mouse, touch and keyboard events into the engine's. The mouse is finger 0, and each touch
/// takes the lowest free number above it.
class WindowInput {
public:
    explicit WindowInput(SDL_Window& window) : window_(window) {}

    void handle(const SDL_Event& event);
    /// Lifts every finger where it is: for when the window will not hear of their lifting.
    void releaseFingers();

private:
    /// A device, and one finger on it.
    using Contact = std::pair<std::int64_t, std::int64_t>;

    struct Finger {
        int number;
        Vec2 position;
    };

    void handleMouse(TouchEvent::Kind kind, std::uint32_t device, int x, int y);
    void handleTouch(TouchEvent::Kind kind, const SDL_Event& event);
    void track(TouchEvent::Kind kind, Contact contact, Vec2 position);
    int freeTouchNumber() const;
    Vec2 mouseToWorld(int x, int y) const;

    SDL_Window& window_;
    std::map<Contact, Finger> held_;
};
