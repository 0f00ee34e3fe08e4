/*
 * Words the descriptions through GameLanguage and chooses the weapon of the day. resetArchievement
 * stores the choice as an index in weaponID and weaponOfTheDay reads it back, so the weapon stays
 * the same between resets.
 */
#include "core/achievements/AchievementKinds.h"

#include <algorithm>

#include "core/catalogue/WeaponPref.h"
#include "core/scene/GameLanguage.h"
#include "engine/base/Random.h"

std::string PlainAchievement::description() const {
    return GameLanguage::format(textID_, maximumValue);
}

std::string OnlineTopAchievement::description() const {
    return GameLanguage::format("AchievementOnlineTopRank", rank + 1);
}

int UseWeaponKillEnemyArchievement::weaponOfTheDay() const {
    const int index = weaponID.getValue();
    // In a table of 10 weapons an index of 9 is kept, while -1 or 10 falls back to 0.
    return index >= 0 && index < std::ssize(WeaponPref::weapons()) ? index : 0;
}

std::string UseWeaponKillEnemyArchievement::description() const {
    const std::string& weaponName = WeaponPref::weapons()[weaponOfTheDay()].name;
    return GameLanguage::format("AchievementUseWeaponKillEnemy", weaponName, maximumValue);
}

void UseWeaponKillEnemyArchievement::resetArchievement() const {
    using Weapon = WeaponPref::WeaponProperty;
    std::vector<const Weapon*> owned;
    std::vector<const Weapon*> unowned;
    for (const Weapon& weapon : WeaponPref::weapons())
        (weapon.isTakeOwn() ? owned : unowned).push_back(&weapon);

    const Weapon* pick = rng().pick(owned);
    // The test for empty comes first because min needs at least one element. A draw of 0 then
    // replaces the owned pick.
    if (!unowned.empty() && rng().integer(0, 2) == 0) pick = std::ranges::min(unowned, {}, &Weapon::price);
    weaponID.setValue(pick->index);
}
