/*
 * Translates SDL's events into touches, wheel turns, keys and text for the shared `input()`. Mouse
 * and touch positions are converted to world coordinates and meet in `track`. A contact enters
 * `held_` with its press and leaves with its release, so one finger keeps one number throughout.
 * Moves and releases of a contact that is not held are dropped.
 */
#include "engine/platform/WindowInput.h"

#include <algorithm>

#include <SDL.h>

#include "engine/draw/Screen.h"

namespace {

using Kind = TouchEvent::Kind;

// Cannot clash with a real touch, as `handleTouch` turns this device id away.
constexpr std::pair<std::int64_t, std::int64_t> kMouse{SDL_MOUSE_TOUCHID, 0};

std::optional<Key> keyFor(SDL_Keysym key) {
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
    }
    // Digits go by their place on the keyboard: some layouts type them only with Shift.
    switch (key.scancode) {
        // On a French layout this key types "&" without Shift, and still counts as the digit 1.
        case SDL_SCANCODE_1:
        case SDL_SCANCODE_KP_1: return Key::Digit1;
        case SDL_SCANCODE_2:
        case SDL_SCANCODE_KP_2: return Key::Digit2;
        case SDL_SCANCODE_3:
        case SDL_SCANCODE_KP_3: return Key::Digit3;
        case SDL_SCANCODE_4:
        case SDL_SCANCODE_KP_4: return Key::Digit4;
        default: return std::nullopt;
    }
}

void postKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyFor(event.keysym);
    // Holding Backspace goes on deleting, while any other key counts once until it is pressed
    // again.
    if (key && (!event.repeat || key == Key::Backspace)) input().post(*key);
}

}  // namespace

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handleMouse(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                               event.button.which, event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            // Sent for a hovering mouse as well; `track` drops those, since nothing is held.
            return handleMouse(Kind::Move, event.motion.which, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return input().post(
                WheelEvent{mouseToWorld(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        case SDL_FINGERDOWN: return handleTouch(Kind::Press, event);
        case SDL_FINGERMOTION: return handleTouch(Kind::Move, event);
        case SDL_FINGERUP: return handleTouch(Kind::Release, event);
        case SDL_KEYDOWN: return postKey(event.key);
        case SDL_TEXTINPUT: return input().post(TypedText{event.text.text});
    }
}

void WindowInput::releaseFingers() {
    for (const auto& [contact, finger] : held_)
        input().post(TouchEvent{Kind::Release, finger.position, finger.number});
    // When the system does report the lifting later, `track` finds no contact and posts no second
    // release.
    held_.clear();
}

void WindowInput::handleMouse(Kind kind, std::uint32_t device, int x, int y) {
    // SDL also makes mouse events out of touches. These fingers already come in through
    // `handleTouch` and would count twice.
    const bool madeFromTouch = device == SDL_TOUCH_MOUSEID;
    if (!madeFromTouch) track(kind, kMouse, mouseToWorld(x, y));
}

void WindowInput::handleTouch(Kind kind, const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // The types above `SDL_TOUCH_DEVICE_DIRECT` are trackpads, whose fingers do not point at
    // places in the window. An unknown type is -1 and passes.
    const bool onTrackpad = SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    if (touch.touchId == SDL_MOUSE_TOUCHID || onTrackpad) return;
    // SDL gives touches as fractions of the window: (0.5, 0.5) on 1280 by 720 pixels is pixel
    // (640, 360).
    track(kind, {touch.touchId, touch.fingerId},
          screen().toWorld(Vec2{touch.x, touch.y} * screen().pixelSize));
}

void WindowInput::track(Kind kind, Contact contact, Vec2 position) {
    // A contact that is pressed again while held keeps its number, as `try_emplace` leaves an
    // existing entry alone.
    if (kind == Kind::Press) held_.try_emplace(contact, Finger{contact == kMouse ? 0 : freeTouchNumber()});
    const auto entry = held_.find(contact);
    if (entry == held_.end()) return;
    entry->second.position = position;
    input().post(TouchEvent{kind, position, entry->second.number});
    if (kind == Kind::Release) held_.erase(entry);
}

// With touches 1 and 3 held, the next gets 2. The mouse holds 0, below where the search starts.
int WindowInput::freeTouchNumber() const {
    int number = 1;
    while (std::ranges::any_of(held_, [&](const auto& entry) { return entry.second.number == number; }))
        ++number;
    return number;
}

Vec2 WindowInput::mouseToWorld(int x, int y) const {
    // The mouse counts in the window's points, of which a dense screen has fewer than pixels.
    int width = 0;
    SDL_GetWindowSize(&window_, &width, nullptr);
    // A window 1280 points wide on 2560 pixels gives a factor of 2, so point 100 is pixel 200. The
    // width serves for both axes, and `max` avoids dividing by zero.
    return screen().toWorld(Vec2(x, y) * (screen().pixelSize.x / std::max(width, 1)));
}
