#pragma once

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/items/ItemSpawnController.h"
#include "battle/modes/BattleSceneController.h"
#include "core/catalogue/WeaponPref.h"
#include "core/prefs/GuidePref.h"
#include "core/scene/SceneManager.h"
#include "support/Bot.h"
#include "support/GameTest.h"

/// The whole game, for a player who has been through the tutorials.
class BattleTest : public virtual GameTest {
protected:
    BattleTest() { GuidePref::isStartGuided.setValue(true); }

    /// Loads a battle and runs it until both sides stand.
    void startMatch(const std::string& scene = scenes::kPlayingLeft) {
        game->load(scene);
        awaitArcher();
    }

    /// The same, with nothing falling from the sky.
    void startDuel(const std::string& scene = scenes::kPlayingLeft) {
        startMatch(scene);
        for (auto* spawner : world().findAll<ItemSpawnController>()) spawner->node().setActive(false);
    }

    static BattleSceneController& match() { return *BattleSceneController::current(); }
    static QuiverlingCharacter& player() { return *match().player; }
    /// Those that stand.
    static std::vector<QuiverlingCharacter*> archers() { return player().enemies(); }

    QuiverlingCharacter& awaitArcher() {
        if (!waitUntil([] { return match().player && !archers().empty(); }))
            throw std::runtime_error("No archer came");
        return *archers().front();
    }

    /// The template of the weapon that a fighter was made with.
    static std::string weaponOf(const QuiverlingCharacter& fighter) {
        return WeaponPref::weapons().at(fighter.weaponID).resourceName;
    }

    /// No arrows will be enough for the player's present fighter.
    static void keepPlayerAlive() { player().health().setMaximumHealth(1e5f); }

    /// Strikes archers dead, without a shot, until the match has counted that many kills.
    void skipToKills(int kills) {
        while (match().atomscore < kills) {
            awaitArcher();
            game->frame();
            archers().front()->die();
        }
    }
};
