/*
 * Loads a battle stage and lets a test place armed figures on it, aim and fire their weapons and
 * look up their body parts. `clearStage` leaves the world node of the new scene in `stage`, and
 * `stand` hangs the isle and the holder of a figure under it. The character that `stand` returns
 * is what the other helpers take, and they work through its archer.
 */
#pragma once

#include "battle/Layers.h"
#include "battle/Stage.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/StickmanArmorUpdate.h"
#include "battle/rig/StickmanUpdater.h"
#include "content/fighters/Characters.h"
#include "content/fighters/Moves.h"
#include "content/kit/Kit.h"
#include "core/catalogue/ShopArmorList.h"
#include "support/GameTest.h"

/// An empty sky in which a test stands fighters on isles and makes them shoot.
class FigureTest : public GameTest {
protected:
    struct Cast {
        Vec2 feet;
        /// Those who face right are the first side.
        bool facesRight = true;
        int weapon = 0;
        std::optional<int> character;
    };

    FigureTest() { clearStage(); }

    void clearStage() {
        loadTestScene([this](Node& root) { stage = kit::stage(root, kit::Scenery::Battle).world; });
    }

    /// It can act from the next frame on, and its ragdoll stays.
    QuiverlingCharacter& stand(const Cast& cast) {
        Node& isle = kit::picture(*stage, "Isle", "isle").at(cast.feet);
        isle.layer = layers::kPerch;
        // Centred 10 below the feet and 20 high, so the top edge is level with them: -10 + 20 / 2
        // = 0.
        isle.add<BoxCollider>(Vec2{80, 20}).offset = {0, -10};

        Node& place = stage->addChild("Holder").at(cast.feet);
        // Inactive until the fields below are set, so that the updater does not start with its
        // defaults.
        place.setActive(false);
        auto& holder = place.add<StickmanUpdater>();
        holder.stickmanName = figure::weapons().at(cast.weapon).templateName;
        holder.watchRight = holder.normalType = cast.facesRight;
        holder.onDieDestroyTime = -1;
        place.setActive(true);
        if (cast.character) {
            const Node& look = *ShopArmorList::armors().at(*cast.character).prefab();
            StickmanArmorUpdate::UpdateStickmanArmor(look.get<QuiverlingCharacter>(), *holder.stickman, 1);
        }
        return *holder.stickman;
    }

    /// `degrees` is above the horizon, whichever way it faces.
    static void draw(QuiverlingCharacter& fighter, float degrees, float power = 1) {
        // The angle becomes a share of the aiming range: 0 at `kLowestAim`, 0.5 halfway, 1 at
        // `kHighestAim`.
        fighter.archer()->bowling(
            power, (degrees - figure::kLowestAim) / (figure::kHighestAim - figure::kLowestAim));
    }

    // For a fighter that faces left the angle is mirrored, so 30 becomes 150; `target` is passed
    // on as it is.
    static void shoot(QuiverlingCharacter& fighter, float degrees, Vec2 target) {
        fighter.archer()->shot(500, fighter.facesLeft() ? 180 - degrees : degrees, target);
    }

    static Node& segment(const QuiverlingCharacter& fighter, bones::Bone bone) {
        return fighter.archer()->node().child(bones::segmentPath(bone));
    }

    static Vec2 middleOf(const QuiverlingCharacter& fighter, bones::Bone bone) {
        return segment(fighter, bone).get<Collider>().worldCenter();
    }

    Ref<Node> stage;
};
