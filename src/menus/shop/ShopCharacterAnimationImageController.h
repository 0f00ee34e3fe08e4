#pragma once

#include "core/catalogue/ShopArmorList.h"
#include "menus/shop/SkillCycle.h"

/// The animated picture of a character, at the root of the template that its catalogue entry names.
class ShopCharacterAnimationImageController : public SkillCycle {
public:
    ShopCharacterAnimationImageController() : SkillCycle(TimeBase::Real) {}

    /// Switched off while the picture is scrolled far to a side.
    Ref<Node> MainGrapic;

    /// Makes the character's picture at the holder's origin.
    static ShopCharacterAnimationImageController& place(const ShopArmorList::Armor& armor, Node& holder) {
        Node& picture = instantiate(*Ref(armor.getAnimationImage()), holder);
        picture.setAnchoredPosition({});
        return picture.get<ShopCharacterAnimationImageController>();
    }

private:
    static constexpr float kDrawnWithin = 500;

    void update() override { MainGrapic->setActive(std::abs(node().worldPosition().x) < kDrawnWithin); }
};
