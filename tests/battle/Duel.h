#pragma once

#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/Bones.h"
#include "battle/rig/StickmanUpdater.h"
#include "core/scene/SceneManager.h"
#include "support/EngineTest.h"

/// A bare arena with a floor, and templates just rich enough for the fighter's rules: a bow, a character with
/// an animated skill, one whose skill is a lance, and the effects.
class Duel : public EngineTest {
protected:
    static constexpr float kArrowDamage = 20;
    static constexpr float kShotSeconds = 0.1f;
    static constexpr float kReloadSeconds = 0.2f;
    static constexpr float kChargeSeconds = 2;
    /// Indices in the catalogue.
    static constexpr int kPoser = 1, kLancer = 2;
    /// Heights above the feet.
    static constexpr float kChest = 52, kHead = 75;

    explicit Duel(const char* scene = scenes::kPlayingLeft);

    /// A holder with the bow, not yet activated.
    StickmanUpdater& holder(Vec2 feet, bool firstSide);
    /// Activates the holder and lets its fighter take its first frame.
    QuiverlingCharacter& enter(StickmanUpdater& holder);
    /// The first side faces right, and the second left.
    QuiverlingCharacter& fighter(Vec2 feet, bool firstSide) { return enter(holder(feet, firstSide)); }
    QuiverlingCharacter& dressedAs(int character, Vec2 feet);

    ArrowController& arrowAt(Vec2 tip, float rotation);
    std::vector<ArrowController*> flyingArrows() const;
    /// Aims a little upwards at a point, and waits until the arrow has arrived.
    void shootAt(QuiverlingCharacter& shooter, Vec2 target);

    static Node& bone(const QuiverlingController& rig, bones::Bone bone) {
        return rig.node().child(bones::path(bone));
    }

    Ref<Node> stage;
};
