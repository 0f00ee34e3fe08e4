#include "content/fighters/CharacterPicture.h"

#include "content/fighters/Costume.h"
#include "content/fighters/HeldWeapon.h"
#include "content/fighters/Moves.h"

namespace figure {
namespace {

/// At ease, the knees give a little with each breath.
FigurePose resting(const FigurePose& ready, float phase) {
    FigurePose pose = breathing(ready, phase);
    return pose.stand(pose.hips + Vec2{0, pose.breath * 0.6f - 0.9f});
}

/// The same directions, by the shortest turns from those of `last`.
FigurePose nearest(FigurePose pose, const FigurePose& last) {
    const auto follow = [](float& angle, float from) { angle = from + wrapDegrees(angle - from); };
    follow(pose.nearArm.direction, last.nearArm.direction);
    follow(pose.weapon, last.weapon);
    return pose;
}

/// Sinks back into the wind-up, holds it, and lunges through the shot.
AnimationClip flourish(const Moves& moves, const std::string& missile) {
    constexpr float kRaised = 0.25f, kWoundUp = 0.6f, kShot = 0.8f, kSlowMotion = 1.5f, kAimedAt = 14;
    constexpr Vec2 kCrouch{-4, -3}, kLunge{4, -2};
    const FigurePose rest = resting(moves.ready, 0);
    const auto shifted = [&](const FigurePose& pose, Vec2 shift) {
        return aimed(pose, kAimedAt).stand(rest.hips + shift);
    };

    PoseKeys keys{{0, nearest(rest, moves.pull.front().value)}};
    for (const auto& [power, pose, ease] : moves.pull) {
        keys.push_back({mix(kRaised, kWoundUp, power), shifted(pose, kCrouch * power),
                        power == 0 ? Ease::InOutSine : ease});
    }
    const float length = moves.shot.back().time;
    for (const auto& [time, pose, ease] : moves.shot)
        keys.push_back({kShot + time * kSlowMotion, shifted(pose, time == 0 ? kCrouch : kLunge), ease});
    const float end = kShot + length * kSlowMotion;
    keys.push_back({end + kRaised, rest, Ease::InOutSine});

    AnimationClip clip = poseClip(keys, kWholeBody);
    const float release = kShot + moves.releaseTime * kSlowMotion;
    clip.scale(missile, {{0, 1}, {release, 0, Ease::Step}, {end, 0}, {end + kRaised, 1, Ease::OutBack}});
    return clip;
}

}  // namespace

SkeletonAnimator& characterPicture(Node& parent, int character, std::optional<int> weapon) {
    const Character& row = characters()[character];
    const Weapon prop{.handling = row.prop.handling, .missile = {.sprite = row.prop.sprite}};
    const Weapon& held = weapon                           ? weapons().at(*weapon)
                         : prop.handling == Handling::Bow ? weapons().front()
                                                          : prop;
    const Moves moves = movesOf(held.handling);

    Node& rig = parent.addChild("Figure");
    buildSkeleton(rig);
    addBody(rig, row.color);
    addCostume(rig, row);
    const std::string missile = hold(rig, held).path().substr(rig.path().size() + 1);
    applyPose(rig, moves.ready);

    auto& animator = rig.add<SkeletonAnimator>();
    animator.UseTimeScale = false;
    const auto rest = [&](float phase) { return resting(moves.ready, phase); };
    animator.addClip("iddle", poseClip(sampled(kBreathSeconds, rest), kWholeBody).scale(missile, {{0, 1}}));
    animator.addClip("skill", flourish(moves, missile));
    animator.setAnimation(0, "iddle", true);
    return animator;
}

}  // namespace figure
