/*
 * Makes the run's weapon table from the constant listings, and keeps ownership and the equipped
 * weapon in the preferences. Ownership is stored under each weapon's resource name, but the
 * equipped weapon as a single index, so equipping one takes the place of the last.
 */
#include "core/catalogue/WeaponPref.h"

#include <algorithm>

#include "core/prefs/GamePref.h"
#include "core/scene/GameLanguage.h"
#include "engine/base/PerRun.h"
#include "engine/storage/PreferenceStore.h"

namespace {

std::string power(const WeaponPref::Listing& listed) {
    const char* typeID = listed.powerType == WeaponPref::PowerType::Number
                             ? "ShopWeaponPropertyPowerTypeNumber"
                             : "ShopWeaponPropertyPowerTypeDamage";
    // The grenade, with factor 3 and type `Number`, reads "x3" followed by the coloured text for
    // the number of missiles.
    return fmt::format("x{} <color=#73d0de>{}</color>", listed.powerFactor, GameLanguage::getText(typeID));
}

std::vector<WeaponPref::WeaponProperty> builtInWeapons() {
    std::vector<WeaponPref::WeaponProperty> table;
    for (const WeaponPref::Listing& listed : WeaponPref::kListings) {
        // The size is read before the row is added, so each index equals the row's place in
        // `kListings`.
        table.push_back({.resourceName = std::string(listed.resourceName),
                         .name = GameLanguage::getText(listed.nameID),
                         .price = listed.price,
                         .damage = listed.damage,
                         .delayDescribe = std::string(listed.delayDescribe),
                         .superDamageDescribe = power(listed),
                         .index = static_cast<int>(table.size())});
    }
    return table;
}

}  // namespace

bool WeaponPref::WeaponProperty::isTakeOwn() const {
    // The axe, for example, is owned when "WP.tStickmanAxe" holds 1.
    return index == 0 || prefs().getInt(weaponTakeOwnKey + resourceName) == 1;
}

bool WeaponPref::WeaponProperty::isActive() const {
    return prefs().getInt(weaponActiveKey) == index;
}

void WeaponPref::WeaponProperty::setActive() const {
    GameIntegerPreference{weaponActiveKey}.setValue(index);
}

bool WeaponPref::WeaponProperty::buy(bool free) const {
    // A balance equal to the price is enough. Nothing has been written yet when this fails.
    if (!free && GamePref::getCoin() < price) return false;
    // One save covers the weapon and its payment, so a crash cannot keep one without the other.
    prefs().setInt(weaponTakeOwnKey + resourceName, 1);
    // A free weapon has no payment whose save could cover it, so it needs its own.
    if (free) {
        prefs().save();
    } else {
        GamePref::addCoin(-price);
    }
    return true;
}

const std::vector<WeaponPref::WeaponProperty>& WeaponPref::weapons() {
    static PerRun<std::vector<WeaponProperty>> table;
    if (table.empty()) table = builtInWeapons();
    return table;
}

const WeaponPref::WeaponProperty* WeaponPref::getCurrentActiveWeapon() {
    const auto active = std::ranges::find_if(weapons(), &WeaponProperty::isActive);
    // The pointer leads into the table kept for the run, so callers do not own it.
    return active == weapons().end() ? nullptr : &*active;
}

int WeaponPref::GetNextUseWeapon() {
    const WeaponProperty* active = getCurrentActiveWeapon();
    return active ? active->index : -1;
}
