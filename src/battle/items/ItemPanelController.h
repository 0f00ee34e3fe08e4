#pragma once

#include "engine/scene/Component.h"

class QuiverlingCharacter;

/// The four item buttons of a battle, which the keys 1 to 4 press too.
///
/// They are its children "health", "superarrow", "shield" and "freeze". The first text below each is its
/// price in coins; each also has an "icon", the label "number/text" and a `ButtonLurchController`. The
/// panel's `StateAnimator` slides it by the boolean "show".
class ItemPanelController : public Component {
public:
    /// With the name of the button, after it was pressed, whatever came of that.
    Event<const std::string&> onTouched;

    // Each uses an item of the player's stock or, with none left, buys its effect. An effect that the fighter
    // refuses costs nothing.
    void touchedHealth();
    void touchedSA();
    void touchedShield();
    void touchedFreeze();

    // Each counts a pickup, and flies it to its button in `duration` seconds.
    void takeHealthItem(Node& item, float duration);
    void takeShieldItem(Node& item, float duration);
    void takeFreezeItem(Node& item, float duration);
    void takeSuperArrowItem(Node& item, float duration);
    void takeItem(Node& item, const Node& owner, float duration);

    /// Shows how many of each were picked up or bought in the item shop. That is not the stock.
    void updateUI();
    /// Shows the stock.
    void UpdateItemNumber();

    /// Switches its children, unless it is shown.
    void showPanel(bool show);
    void _showPanel() { showPanel(true); }
    void _hidePanel() { showPanel(false); }

    /// Null in a scene without one.
    static QuiverlingCharacter* getPlayer();

private:
    struct Item;

    void update() override;

    void touched(const Item& item);
    void useFromStock(const Item& item);
    void buy(const Item& item, int price);
    void updateUI(const char* button, int value);
};
