#pragma once

#include "menus/shop/SkillCycle.h"

/// A character's small avatar, at the root of its template. It stands still while the game is paused.
class OnlineCharacterSkeletonAvatarController : public SkillCycle {
public:
    OnlineCharacterSkeletonAvatarController() : SkillCycle(TimeBase::Scaled) {}

    static std::string templateName(int armorIndex) { return fmt::format("Online Avatar {}", armorIndex); }
};
