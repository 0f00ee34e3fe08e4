#pragma once

#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/ShopChestList.h"

/// The stored form of the catalogues: a JSON array of records under their field names. A text that is not
/// such an array, or in which a record lacks a field, reads as the empty list.
namespace catalogue {

std::string toJson(const std::vector<ShopArmorList::Armor>& armors);
std::vector<ShopArmorList::Armor> readArmors(const std::string& json);

std::string toJson(const ShopChestList::Prices& prices);
ShopChestList::Prices readChestPrices(const std::string& json);

}  // namespace catalogue
