#pragma once

#include "battle/modes/BattleSceneController.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/WeaponPref.h"

class TrialCharacterGameCompleteController;
class TrialGameCompleteController;

/// One life with the weapon or the character that `TrialArguments` names, and then the offer to buy it. The
/// holder of its player's template must not dress the fighter.
class TrialSceneController : public BattleSceneController {
public:
    /// A trial with the first weapon, which everybody owns, is that of a character.
    static bool triesWeapon();
    static const WeaponPref::WeaponProperty& weapon();
    static const ShopArmorList::Armor& character();

    /// Leaves for the start scene, and has that open the shop where what was tried is sold.
    static void backButton();

    /// The end screens of a weapon's trial and of a character's.
    Ref<TrialGameCompleteController> gameOverMenu;
    Ref<TrialCharacterGameCompleteController> characterGameOverMenu;

    void addScore(QuiverlingCharacter& archer) override;

private:
    std::string playerWeapon() const override { return weapon().resourceName; }
    void onPlayerBuilt() override;
    void onPlayerDie() override;

    void showGameOverMenu();
};
