#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Service.h"
#include "engine/math/Vec2.h"

/// The keys that the game knows. `Escape` is the back key.
enum class Key { Escape, Enter, Backspace, Digit1, Digit2, Digit3, Digit4 };

/// Positions are in world units. The mouse is one more finger.
struct TouchEvent {
    enum class Kind { Press, Move, Release };

    Kind kind;
    Vec2 position;
    int finger = 0;
};

struct WheelEvent {
    Vec2 position;
    /// Notches; positive away from the user.
    float amount;
};

struct TypedText {
    std::string text;
};

using InputEvent = std::variant<TouchEvent, WheelEvent, Key, TypedText>;

/// A finger that is down, or that was lifted in this frame.
struct Touch {
    int finger;
    Vec2 position;
    bool began = false;
    bool ended = false;
};

/// The state of the fingers and keys in this frame. A window and a script feed it in the same way.
class Input : public Service<Input> {
public:
    /// Takes effect at the start of the next frame.
    void post(InputEvent event);

    void beginFrame();
    /// Brings the state up to one more of the queued events and returns it; none when all are taken.
    std::optional<InputEvent> takeNext();

    /// In the order they went down.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* touch(int finger) const;

    /// The primary pointer is the finger that went down while no other was. Its position stays after it
    /// lifts.
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerWentDown() const { return pointerWentDown_; }
    bool pointerWentUp() const { return pointerWentUp_; }

    bool wentDown(Key key) const;
    /// Hides this frame's press of the key from those who ask later.
    void consume(Key key) { std::erase(keys_, key); }

private:
    void apply(const TouchEvent& event);

    std::vector<InputEvent> queued_;
    std::vector<Touch> touches_;
    std::vector<Key> keys_;
    std::optional<int> primaryFinger_;
    Vec2 pointerPosition_;
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
};

inline Input& input() {
    return Input::current();
}
