/*
 * Builds the catalogue from a sound stored copy or the table below, and works out which character
 * is worn or lent. Ownership is not a stored flag: it is the age of the purchase measured against
 * `expiryTime`, so it can end between two calls. The equipped index lives in the preferences,
 * while a trial lives only in memory for the run.
 */
#include "core/catalogue/ShopArmorList.h"

#include <algorithm>
#include <limits>

#include "core/catalogue/CatalogueJson.h"
#include "core/scene/GameLanguage.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Resources.h"

namespace {

using Armor = ShopArmorList::Armor;

constexpr float kYear = 365 * 24 * 60 * 60;
// Larger than any age that `getUsedTime` returns, even its value for a clock turned back, so the
// first character counts as owned without a purchase.
constexpr float kForever = std::numeric_limits<float>::max();

struct BuiltInArmor {
    const char* ID;
    const char* nameID;
    const char* skillID;
    const char* animationImage;
    float boostHealth;
    int videos;
    int coins;
    int diamonds;
};

// clang-format off
constexpr BuiltInArmor kBuiltIn[] = {
    {"none",      "CharacterNormalName",    "CharacterNormalSkill",    "Normal Animation Image",     0,   0,      0,    0},
    {"santa",     "CharacterSantaName",     "CharacterSantaSkill",     "Santa Animation Image",     10,   0,   7500,    0},
    {"xcap",      "CharacterXCapName",      "CharacterXCapSkill",      "X-cap Animation Image",     12,  20,   9000,    0},
    {"witch",     "CharacterWitchName",     "CharacterWitchSkill",     "Witch Animation Image",     15,   0,      0,  500},
    {"chevalier", "CharacterChevalierName", "CharacterChevalierSkill", "Chevalier Animation Image", 20,   0,  30000,    0},
    {"cowboy",    "CharacterCowboyName",    "CharacterCowboySkill",    "Cowboy Animation Image",    30,  40,  40000,    0},
    {"viking",    "CharacterVikingName",    "CharacterVikingSkill",    "Viking Animation Image",    40,   0,  80000,    0},
    {"zombie",    "CharacterZombieName",    "CharacterZombieSkill",    "Zombie Animation Image",    50,   0,      0, 1200},
    {"spiderman", "CharacterSpidermanName", "CharacterSpidermanSkill", "Spiderman Animation Image", 60, 120, 130000,    0},
    {"ironman",   "CharacterIronmanName",   "CharacterIronmanSkill",   "Ironman Animation Image",   70,   0, 190000,    0},
    {"hulk",      "CharacterHulkName",      "CharacterHulkSkill",      "Hulk Animation Image",      80,   0, 200000,    0},
};
// clang-format on

std::vector<Armor> builtInArmors() {
    std::vector<Armor> list;
    for (const BuiltInArmor& row : kBuiltIn) {
        // The record is made before it is added, so the size is still the row's own place: zombie
        // gets index 7, and the list is empty only for the first row.
        list.push_back({
            .index = static_cast<int>(list.size()),
            .ID = row.ID,
            .name = GameLanguage::getText(row.nameID),
            .resourcesImage = fmt::format("armor_{}_image", row.ID),
            .animationImage = row.animationImage,
            .SkillDescription = GameLanguage::getText(row.skillID),
            .boostHealth = row.boostHealth,
            .expiryTime = list.empty() ? kForever : kYear,
            .price = row.coins,
            .DiamondPrice = row.diamonds,
            .video = row.videos,
        });
    }
    return list;
}

bool isWhole(const std::vector<Armor>& list) {
    return list.size() >= std::size(kBuiltIn);
}

/// The screens rely on all of this: they look characters up by index, and fall back on the first.
bool isSound(const std::vector<Armor>& list) {
    int position = 0;
    const auto fits = [&](const Armor& armor) {
        // The counter moves on with each record, so the indexes must run 0, 1, 2 without a gap or
        // a repeat; 0, 1, 3 fails at the third.
        return armor.index == position++ && !armor.ID.empty() && armor.expiryTime > 0 &&
               armor.boostHealth >= 0 && std::min({armor.price, armor.DiamondPrice, armor.video}) >= 0;
    };
    // The size check must come first, since it keeps `front()` from being called on an empty list.
    return isWhole(list) && std::ranges::all_of(list, fits) && list.front().isHasBought();
}

void applyPrices(std::vector<Armor>& list, const std::vector<GlobalCoinFunction::ArmorInformation>& records) {
    // Record 0 belongs to character 1, because the first one is not for sale. Surplus records are
    // ignored, and a short list leaves the remaining characters as they were.
    for (std::size_t i = 0; i < records.size() && i + 1 < list.size(); ++i) {
        Armor& armor = list[i + 1];
        armor.price = records[i].Coin;
        armor.video = records[i].VideoView;
        armor.DiamondPrice = records[i].DiamondPrice;
    }
    // Stored so that the next run starts with these prices.
    ShopArmorList::updateArmorsInformation(list);
}

const GameIntegerPreference kEquipped{ShopArmorList::currentArmorKey, 0};
const GameStringPreference kStoredCopy{ShopArmorList::armorsInformationKey};

}  // namespace

Node* Armor::getAnimationImage() const {
    return resources().loadTemplate(animationImage);
}

Node* Armor::prefab() const {
    return resources().loadTemplate(getPrefabResourcesName());
}

const std::vector<Armor>& ShopArmorList::armors() {
    static PerRun<std::vector<Armor>> list;
    if (list.empty()) {
        list = getArmorsInformation();
        // Asked only after the list is filled, because the callback edits its elements in place.
        // Pointers to characters survive that, but the prices behind them may change.
        GlobalCoinFunction::requestShopArmorValue([](const auto& records) { applyPrices(list, records); });
    }
    return list;
}

std::vector<Armor> ShopArmorList::getArmorsInformation() {
    std::vector<Armor> stored = catalogue::readArmors(kStoredCopy.getValue());
    return isSound(stored) ? stored : builtInArmors();
}

void ShopArmorList::updateArmorsInformation(const std::vector<Armor>& list) {
    // `getArmorsInformation` would turn down a shorter list anyway, so it must not replace a good
    // copy.
    if (isWhole(list)) kStoredCopy.setValue(catalogue::toJson(list));
}

const Armor& ShopArmorList::getCurrentArmor() {
    const std::vector<Armor>& list = armors();
    const int index = kEquipped.getValue();
    // Index 0 needs no ownership check, and a stored index outside the list falls back on the
    // first character too.
    if (index <= 0 || index >= std::ssize(list)) return list.front();
    if (list[index].isHasBought()) return list[index];

    const Armor* dearest = &list.front();
    for (const Armor& armor : list) {
        // On equal prices the later one wins, so an owned diamond character, whose coin price is
        // 0, is preferred to the first. With santa (7500) and witch (0) owned, santa is worn. The
        // stored index stays, so the expired character is worn again once it is bought again.
        if (armor.price >= dearest->price && armor.isHasBought()) dearest = &armor;
    }
    return *dearest;
}

void ShopArmorList::setCurrentArmor(int ID) {
    kEquipped.setValue(ID);
}

int ShopArmorList::GetNextUseArmor() {
    // A pending trial is seen only until `UpdateWeaponTrial` takes it up, so the index has to be
    // read before that call.
    return inTrial ? static_cast<int>(TrialWeaponID) : kEquipped.getValue();
}

void ShopArmorList::setWeaponTrial(int weaponID) {
    TrialWeaponID = weaponID;
    inTrial = weaponID >= 0;
}

void ShopArmorList::UpdateWeaponTrial() {
    // After `setWeaponTrial(3)` the first call keeps 3 and clears the flag, which makes 3 the lent
    // character of that battle. The second call finds the flag clear and resets the index to -1.
    if (!inTrial) TrialWeaponID = kNoTrial;
    inTrial = false;
}
