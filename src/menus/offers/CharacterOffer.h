#pragma once

#include "menus/shop/CharacterFacts.h"

class Popup;

/// A popup that presents one character which the player lacks. It is destroyed as it becomes inactive.
class CharacterOffer : public Component {
public:
    /// Set by whoever opens the popup, before its first frame.
    const ShopArmorList::Armor* Armor = nullptr;
    Ref<Popup> popup;
    /// The holder of the animated picture.
    Ref<Node> AnimationImage;
    Ref<Text> HealthText;
    Ref<Text> SkillText;

protected:
    static int lockedCount();
    /// Null when the player owns them all.
    static const ShopArmorList::Armor* randomLockedCharacter();

    void firstFrame() override;

private:
    void whenDisabled() override { node().destroy(); }
};
