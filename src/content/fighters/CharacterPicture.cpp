#include "content/fighters/CharacterPicture.h"

#include "content/fighters/Costume.h"
#include "content/fighters/Moves.h"

namespace figure {

SkeletonAnimator& characterPicture(Node& parent, int character, std::optional<int> weapon) {
    const Character& row = characters()[character];
    const Moves moves = movesOf(weapon ? weapons().at(*weapon).handling : row.prop.handling);
    Node& rig = parent.addChild("Figure");
    buildSkeleton(rig);
    addBody(rig, row.color);
    addCostume(rig, row);
    applyPose(rig, moves.ready);

    auto& animator = rig.add<SkeletonAnimator>();
    animator.UseTimeScale = false;
    const auto breathe = [&](float phase) { return breathing(moves.ready, phase); };
    animator.addClip("iddle", poseClip(sampled(kBreathSeconds, breathe), kWholeBody));
    animator.addClip("skill", poseClip(moves.shot, kWholeBody));
    animator.setAnimation(0, "iddle", true);
    return animator;
}

}  // namespace figure
