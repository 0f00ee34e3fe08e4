#pragma once

#include "engine/scene/Component.h"

/// Listens for the back key. Each press reaches one live detector: that with the highest `invokeOrder`, and
/// among equals the one enabled last.
class EscapeDetector : public Component {
public:
    /// The orders that the game gives, lowest first.
    /// A button that the back key presses, as a popup's close: of several on screen, the one shown last.
    static constexpr int kButtonOrder = 0;
    /// The start screen, which quits the game on the back key through whatever popup is open.
    static constexpr int kQuitOrder = 100;
    /// A popup that keeps the back key even from that, as a video that is playing.
    static constexpr int kForemostOrder = 1000;

    explicit EscapeDetector(int invokeOrder = kButtonOrder) : invokeOrder(invokeOrder) {}

    Event<> onEscape;
    int invokeOrder;

private:
    void whenEnabled() override;
    void whenDisabled() override;
    void update() override;
};
