/*
 * Maps the name of an item kind to its saved count; an unknown or empty name falls through to 0
 * instead of failing.
 */
#include "battle/items/ItemStock.h"

#include "core/catalogue/ItemPref.h"
#include "engine/base/Letters.h"

int itemStock(std::string_view type) {
    if (equalIgnoringCase(type, "health")) return ItemPref::getHealthItem();
    if (equalIgnoringCase(type, "superdamage")) return ItemPref::getSuperDamageItem();
    if (equalIgnoringCase(type, "shield")) return ItemPref::getShieldItem();
    if (equalIgnoringCase(type, "freeze")) return ItemPref::getFreezeItem();
    return 0;
}
