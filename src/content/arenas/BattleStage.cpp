#include "content/arenas/BattleStage.h"

#include "battle/fighter/BloodController.h"
#include "battle/fighter/FreezeElement.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/ShieldController.h"
#include "battle/rig/StickmanUpdater.h"
#include "content/arenas/Airdrops.h"
#include "content/fighters/Characters.h"
#include "content/fighters/Costume.h"
#include "content/skills/SkillEffects.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/WeaponPref.h"
#include "engine/draw/WarmUp.h"

namespace arena {

namespace {

/// The costumes that the battle's first fighters may wear, and the first weapons: the player's, and the one
/// that the first archers carry.
std::vector<std::string> firstFighters() {
    const auto& armors = ShopArmorList::armors();
    std::vector<const ShopArmorList::Armor*> worn{&ShopArmorList::getCurrentArmor()};
    if (const int lent = ShopArmorList::getWeaponTrial(); lent >= 0 && lent < std::ssize(armors))
        worn.push_back(&armors[lent]);
    for (const bool left : {true, false}) worn.push_back(&armors[StickmanUpdater::chosenCharacter(left)]);
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name) {
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    };
    for (const ShopArmorList::Armor* armor : worn) add(armor->getPrefabResourcesName());
    const auto* held = WeaponPref::getCurrentActiveWeapon();
    for (const auto* weapon :
         {held ? held : &WeaponPref::weapons().front(), &WeaponPref::weapons().front()}) {
        for (const char* kind : {"", " Missile"}) add(weapon->resourceName + kind);
    }
    return names;
}

}  // namespace

kit::Stage battleStage(Node& root) {
    const kit::Stage stage = kit::stage(root, kit::Scenery::Battle);
    WarmUp& warmUp = stage.warmUp;
    warmUp.wholeScene = true;
    // What the first kill, skill or pickup shows first, then what later archers bring.
    std::vector<std::string>& names = warmUp.templates;
    names = {BloodController::kTemplate,
             QuiverlingCharacter::kHeadshotTemplate,
             QuiverlingCharacter::kHealthUpTemplate,
             QuiverlingCharacter::kCoinTemplate,
             FreezeElement::kTemplate,
             ShieldController::kTemplate,
             drops::kHealth,
             drops::kSuperArrow,
             drops::kShield,
             drops::kFreeze,
             drops::kVideo,
             drops::kBomb,
             skills::kGiftTemplate,
             skills::kBulletTemplate,
             skills::kThreadTemplate,
             skills::kWebTemplate,
             skills::kBeamTemplate};
    // A weapon's template makes its missiles' templates as it is built.
    for (const figure::Weapon& weapon : figure::weapons()) {
        for (const char* kind : {"", " Missile", " Super Missile"})
            names.push_back(weapon.templateName + kind);
    }
    for (const figure::Character& character : figure::characters()) {
        names.push_back(ShopArmorList::Armor{.ID = character.ID}.getPrefabResourcesName());
        // A skill's own weapon is built with its character, and makes its missiles' templates as it is.
        if (!character.skill || !character.skill->weapon) continue;
        for (const char* kind : {" Missile", " Super Missile"})
            names.push_back(character.skill->weapon->templateName + kind);
    }
    for (const std::string& face : figure::knockedOutFaces()) warmUp.sprites.emplace_back(face);
    warmUp.firstTemplates = firstFighters();
    // An archer comes on with a costume drawn by chance, on an isle that grows in a puff of smoke, and shoots
    // arrows of its own colour; the smaller sizes of the isle and the smoke are stood in for. The player may
    // pull the aiming line at once.
    for (const std::string& piece : figure::costumePictures()) warmUp.firstSprites.emplace_back(piece);
    for (const char* picture : {"isle", "smoke", "arrow-enemy", "aim-line"})
        warmUp.firstSprites.emplace_back(picture);
    return stage;
}

}  // namespace arena
