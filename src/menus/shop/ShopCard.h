#pragma once

#include "engine/scene/Component.h"

/// What the shop's weapon cards and character cards have in common.
class ShopCard : public Component {
protected:
    /// Scrolls the card to the middle of its list, as far as the list's ends allow.
    Routine setAtView();
    /// Tells the shop that the card stands in.
    void noteEquipmentChanged() const;
};
