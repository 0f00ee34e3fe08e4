#pragma once

#include "engine/scene/Component.h"

class Button;

/// The shop: a `Popup` with a row of tabs over one panel for each. Closing it only puts it away, so its
/// opener shows the same one again.
class ShopCoinController : public Component {
public:
    std::vector<Ref<Node>> Panels;
    /// In the order of the panels.
    std::vector<Ref<Button>> Tabs;
    /// The equipped weapon or character has changed, so the scene behind is out of date.
    bool changedWeapon = false;

    /// Brings it to the front on that panel, with every card refreshed.
    void show(int id);
    void switchTab(int id);
    /// Ignored just after `show`, when it would be the second half of a double tap.
    void close();

    static void ItemBuySound();

private:
    void whenCreated() override;
    void reloadIfChanged();

    double lastShowTime_ = 0;
};
