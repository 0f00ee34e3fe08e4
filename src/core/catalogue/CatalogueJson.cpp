/*
 * Turns the catalogues into JSON text and back through one shared reader that answers bad text
 * with an empty list, so callers can fall back on their built-in records.
 */
#include "core/catalogue/CatalogueJson.h"

#include <nlohmann/json.hpp>

// The member names become the JSON keys, so renaming one makes every text stored before it
// unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ShopArmorList::Armor, index, ID, name, resourcesImage, animationImage,
                                   SkillDescription, boostHealth, expiryTime, price, DiamondPrice, video)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GlobalCoinFunction::ChestItem, Coin, ArmorPercentage, DiamondPrice)

namespace {

template <class Record>
std::vector<Record> readList(const std::string& json) {
    try {
        return nlohmann::json::parse(json).get<std::vector<Record>>();
    } catch (const nlohmann::json::exception&) {
        // Syntax errors, wrong types and missing fields all end here, and one bad record drops the
        // whole list.
        return {};
    }
}

}  // namespace

std::string catalogue::toJson(const std::vector<ShopArmorList::Armor>& armors) {
    return nlohmann::json(armors).dump();
}

std::vector<ShopArmorList::Armor> catalogue::readArmors(const std::string& json) {
    return readList<ShopArmorList::Armor>(json);
}

std::string catalogue::toJson(const ShopChestList::Prices& prices) {
    return nlohmann::json(prices).dump();
}

ShopChestList::Prices catalogue::readChestPrices(const std::string& json) {
    return readList<GlobalCoinFunction::ChestItem>(json);
}
