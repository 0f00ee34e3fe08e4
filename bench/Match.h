#pragma once

#include "NewProfileGame.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/modes/BattleSceneController.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/WeaponPref.h"
#include "core/scene/SceneManager.h"
#include "support/Bot.h"

/// What the player fights with.
struct Loadout {
    /// Indices of `ShopArmorList::armors` and `WeaponPref::weapons`.
    int character = 0;
    int weapon = 0;
    /// The skill goes off each second instead of when the character's charge is full.
    bool quickSkill = false;
};

/// A match against the computer from that many kills on, its tutorials seen, on a new profile. The player
/// cannot die, and a video pickup pays at once, instead of asking for a video that nobody would watch.
struct Match : NewProfileGame {
    explicit Match(int kills, Loadout loadout = {}) {
        ShopArmorList::armors()[loadout.character].pref().buy();
        ShopArmorList::setCurrentArmor(loadout.character);
        WeaponPref::weapons()[loadout.weapon].setActive();
        game.load(scenes::kPlayingLeft);
        bot.awaitEnemy();
        BattleSceneController& battle = *BattleSceneController::current();
        battle.player->health().setMaximumHealth(1e6f);
        battle.player->immortal = true;
        battle.player->forceUseVideoReward = true;
        if (loadout.quickSkill) battle.player->archer()->SkillLoadingTime = 1;
        while (battle.atomscore < kills && bot.kill()) {
        }
    }

    Bot<> bot{game};
};
