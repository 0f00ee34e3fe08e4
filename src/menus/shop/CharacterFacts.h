#pragma once

#include "core/catalogue/ShopArmorList.h"
#include "engine/draw/Text.h"

/// What every screen that presents a character says about it.
struct CharacterFacts {
    Ref<Text> healthPercentage;
    Ref<Text> Skill;

    void show(const ShopArmorList::Armor& armor) const {
        constexpr float kBaseHealth = 100;
        healthPercentage->text = std::to_string(std::lrint(kBaseHealth + armor.boostHealth));
        Skill->text = armor.SkillDescription;
    }
};
