#include "core/catalogue/WeaponPref.h"

#include <algorithm>

#include "core/prefs/GamePref.h"
#include "core/scene/GameLanguage.h"
#include "engine/storage/PreferenceStore.h"

namespace {

std::string power(int factor, std::string_view typeID) {
    return fmt::format("x{} <color=#73d0de>{}</color>", factor, GameLanguage::getText(typeID));
}

/// Numbered by their place, which the store keeps for the equipped weapon: a new weapon goes at the end.
std::vector<WeaponPref::WeaponProperty> builtInWeapons() {
    constexpr char kNumber[] = "ShopWeaponPropertyPowerTypeNumber";
    constexpr char kDamage[] = "ShopWeaponPropertyPowerTypeDamage";
    const auto text = GameLanguage::getText;
    // An array, not a vector, so that a slip in a row is reported at that row.
    const WeaponPref::WeaponProperty rows[]{
        {"Quiverling1", text("ShopWeaponArcherName"), 1000, 0.3f, "0.3s", power(2, kNumber)},
        {"StickmanAxe", text("ShopWeaponAxeName"), 30000, 0.5f, "0.35s", power(2, kDamage)},
        {"StickmanKnife", text("ShopWeaponKnifeName"), 20000, 0.5f, "0.25s", power(2, kNumber)},
        {"StickmanTenis", text("ShopWeaponTenisName"), 6000, 0.2f, "0.12s", power(2, kDamage)},
        {"StickmanSpear", text("ShopWeaponSpearName"), 12000, 0.3f, "0.15s", power(2, kDamage)},
        {"StickmanGrenade", text("ShopWeaponGrenadeName"), 80000, 1.0f, "0.5s", power(3, kNumber)},
        {"StickmanMagicCard", text("ShopWeaponMagicCardName"), 25000, 0.4f, "0.25s", power(3, kNumber)},
        {"StickmanBrick", text("ShopWeaponBrickName"), 45000, 0.6f, "0.3s", power(2, kDamage)},
        {"StickmanBottle", text("ShopWeaponBottleName"), 8000, 0.3f, "0.2s", power(2, kDamage)},
        {"StickmanShovel", text("ShopWeaponShovelName"), 40000, 0.6f, "0.4s", power(2, kDamage)},
    };
    std::vector<WeaponPref::WeaponProperty> table(std::begin(rows), std::end(rows));
    for (std::size_t place = 0; place < table.size(); ++place) table[place].index = static_cast<int>(place);
    return table;
}

}  // namespace

bool WeaponPref::WeaponProperty::isTakeOwn() const {
    return index == 0 || prefs().getInt(weaponTakeOwnKey + resourceName) == 1;
}

bool WeaponPref::WeaponProperty::isActive() const {
    return prefs().getInt(weaponActiveKey) == index;
}

void WeaponPref::WeaponProperty::setActive() const {
    GameIntegerPreference{weaponActiveKey}.setValue(index);
}

bool WeaponPref::WeaponProperty::buy(bool free) const {
    if (!free && GamePref::getCoin() < price) return false;
    // One save covers the weapon and its payment, so a crash cannot keep one without the other.
    prefs().setInt(weaponTakeOwnKey + resourceName, 1);
    if (free) {
        prefs().save();
    } else {
        GamePref::addCoin(-price);
    }
    return true;
}

const std::vector<WeaponPref::WeaponProperty>& WeaponPref::weapons() {
    static const std::vector<WeaponProperty> table = builtInWeapons();
    return table;
}

const WeaponPref::WeaponProperty* WeaponPref::getCurrentActiveWeapon() {
    const auto active = std::ranges::find_if(weapons(), &WeaponProperty::isActive);
    return active == weapons().end() ? nullptr : &*active;
}

int WeaponPref::GetNextUseWeapon() {
    const WeaponProperty* active = getCurrentActiveWeapon();
    return active ? active->index : -1;
}
