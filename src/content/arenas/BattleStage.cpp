#include "content/arenas/BattleStage.h"

#include "battle/fighter/BloodController.h"
#include "battle/fighter/FreezeElement.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/ShieldController.h"
#include "content/arenas/Airdrops.h"
#include "content/fighters/Characters.h"
#include "content/fighters/Costume.h"
#include "content/skills/SkillEffects.h"
#include "core/catalogue/ShopArmorList.h"
#include "engine/draw/WarmUp.h"

namespace arena {

kit::Stage battleStage(Node& root) {
    const kit::Stage stage = kit::stage(root, kit::Scenery::Battle);
    WarmUp& warmUp = stage.warmUp;
    warmUp.wholeScene = true;
    std::vector<std::string>& names = warmUp.templates;
    // A weapon's template makes its missiles' templates as it is built.
    for (const figure::Weapon& weapon : figure::weapons()) {
        for (const char* kind : {"", " Missile", " Super Missile"})
            names.push_back(weapon.templateName + kind);
    }
    for (const figure::Character& character : figure::characters())
        names.push_back(ShopArmorList::Armor{.ID = character.ID}.getPrefabResourcesName());
    for (const std::string& face : figure::knockedOutFaces()) warmUp.sprites.emplace_back(face);
    names.insert(names.end(), {BloodController::kTemplate, QuiverlingCharacter::kHeadshotTemplate,
                               QuiverlingCharacter::kHealthUpTemplate, QuiverlingCharacter::kCoinTemplate,
                               FreezeElement::kTemplate, ShieldController::kTemplate, drops::kHealth,
                               drops::kSuperArrow, drops::kShield, drops::kFreeze, drops::kVideo,
                               drops::kBomb, skills::kGiftTemplate, skills::kBulletTemplate,
                               skills::kThreadTemplate, skills::kWebTemplate, skills::kBeamTemplate});
    return stage;
}

}  // namespace arena
