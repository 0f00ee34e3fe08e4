#pragma once

#include "engine/scene/Component.h"

/// The four item buttons of a battle.
class ItemPanelController : public Component {
public:
    // Each counts a pickup, and flies it to its button in `duration` seconds.
    void takeHealthItem(Node& item, float duration);
    void takeShieldItem(Node& item, float duration);
    void takeFreezeItem(Node& item, float duration);
    void takeSuperArrowItem(Node& item, float duration);
    void takeItem(Node& item, const Node& owner, float duration);
};
