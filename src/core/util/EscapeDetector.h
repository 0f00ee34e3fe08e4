#pragma once

#include "engine/scene/Component.h"

/// Listens for the back key. Each press reaches one live detector: that with the highest `invokeOrder`, and
/// among equals the one enabled last.
class EscapeDetector : public Component {
public:
    explicit EscapeDetector(int invokeOrder = 0) : invokeOrder(invokeOrder) {}

    Event<> onEscape;
    int invokeOrder;

private:
    void whenEnabled() override;
    void whenDisabled() override;
    void update() override;
};
