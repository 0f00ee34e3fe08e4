/*
 * Builds a character for menus and cards, posed by clips instead of physics. `characterPicture`
 * assembles skeleton, body, costume and held item, then makes a looped idle from the breathing
 * pose and a "skill" that is either the character's own performance or a throw. For a throw,
 * `flourish` turns the pull and shot poses of the weapon's moves into keys, and `throwing` times
 * the departure of the "Shot" child to match.
 */
#include "content/fighters/CharacterPicture.h"

#include "content/fighters/Costume.h"
#include "content/fighters/HeldWeapon.h"
#include "content/fighters/Missiles.h"
#include "content/fighters/Moves.h"
#include "engine/ui/Canvas.h"

namespace figure {
namespace {

// Seconds into the flourish, whose shot is slower than in battle.
constexpr float kRaised = 0.25f, kWoundUp = 0.6f, kShot = 0.8f;
constexpr float kSlowMotion = 1.5f;
constexpr float kAimedAt = 14;

/// At ease, the knees give a little with each breath.
FigurePose resting(const FigurePose& ready, float phase) {
    FigurePose pose = breathing(ready, phase);
    // A breath of 1 puts the hips 0.1 above the ready pose, a breath of 0 puts them 0.4 below it.
    return pose.stand(pose.hips + Vec2{0, pose.breath * 0.5f - 0.4f});
}

/// The same directions, by the shortest turns from those of `last`.
FigurePose nearest(FigurePose pose, const FigurePose& last) {
    // From 350 to 10 degrees the difference of -340 wraps to 20, so the angle becomes 370.
    // Interpolation then turns by 20 degrees instead of nearly a full circle.
    const auto follow = [](float& angle, float from) { angle = from + wrapDegrees(angle - from); };
    follow(pose.nearArm.direction, last.nearArm.direction);
    follow(pose.weapon, last.weapon);
    return pose;
}

/// Sinks back into the wind-up, holds it, and lunges through the shot.
PoseKeys flourish(const Moves& moves) {
    constexpr Vec2 kCrouch{-4, -3}, kLunge{4, -2};
    const FigurePose rest = resting(moves.ready, 0);
    const auto shifted = [&](const FigurePose& pose, Vec2 shift) {
        return aimed(pose, kAimedAt).stand(rest.hips + shift);
    };

    PoseKeys keys{{0, nearest(rest, moves.pull.front().value)}};
    for (const auto& [power, pose, ease] : moves.pull) {
        // Power sets both time and depth: 0.5 falls at 0.425 s with half the crouch, (-2, -1.5).
        // The key at power 0 ends the move from rest, hence its own easing.
        keys.push_back({mix(kRaised, kWoundUp, power), shifted(pose, kCrouch * power),
                        power == 0 ? Ease::InOutSine : ease});
    }
    for (const auto& [time, pose, ease] : moves.shot)
        keys.push_back({kShot + time * kSlowMotion, shifted(pose, time == 0 ? kCrouch : kLunge), ease});
    keys.push_back({keys.back().time + kRaised, rest, Ease::InOutSine});
    return keys;
}

/// The child "Shot" flies a short way, which keeps it on a card, and is gone.
void sendOff(AnimationClip& clip, float release, float whirl) {
    constexpr float kFlight = 0.3f;
    constexpr Vec2 kStart{40, 66};
    const float end = release + kFlight;
    // Flies 50 units along the aim, from (40, 66) to about (88.5, 78.1). With a whirl of 500 it
    // turns from 14 to 14 - 150 = -136 degrees meanwhile.
    clip.position("Shot", {{release, kStart}, {end, kStart + Vec2{50, 0}.rotated(kAimedAt), Ease::OutQuad}})
        .rotation("Shot", {{release, kAimedAt}, {end, kAimedAt - whirl * kFlight}})
        .opacity("Shot", {{0, 0}, {release, 1, Ease::Step}, {end, 0, Ease::InQuad}});
}

/// `shot` is what leaves a hand that keeps what it holds. Without it, that goes itself.
AnimationClip throwing(const skills::Performer& performer, const Weapon& held, std::string_view shot) {
    const Moves moves = movesOf(held.handling);
    addMissilePicture(performer.effects, !shot.empty() ? Missile{.sprite = shot} : held.missile, false);

    AnimationClip clip = poseClip(flourish(moves), kWholeBody);
    // `end` is taken while the clip holds just the poses, before `sendOff` adds its keys.
    const float release = kShot + moves.releaseTime * kSlowMotion, end = clip.length();
    sendOff(clip, release, held.missile.whirl);
    if (!shot.empty()) return clip;
    // The item vanishes from the hand in one step as its picture takes off, and grows back while
    // the figure returns to rest.
    return clip.scale(performer.inHand,
                      {{0, 1}, {release, 0, Ease::Step}, {end - kRaised, 0}, {end, 1, Ease::OutBack}});
}

Weapon asWeapon(const Prop& prop) {
    if (prop.handling == Handling::Bow) return weapons().front();
    const bool tumbles = prop.handling == Handling::Overarm || prop.handling == Handling::Lob;
    return {.handling = prop.handling, .missile = {.sprite = prop.sprite, .whirl = tumbles ? 500.f : 0}};
}

}  // namespace

SkeletonAnimator& characterPicture(Node& parent, int character, std::optional<int> weapon) {
    const Character& row = characters()[character];
    // Tests whether an index was given, so weapon 0 counts as a choice.
    const Weapon held = weapon ? weapons().at(*weapon) : asWeapon(row.prop);
    const Moves moves = movesOf(held.handling);

    Node& rig = parent.addChild("Figure");
    buildSkeleton(rig);
    addBody(rig, row.color);
    addCostume(rig, row);
    // Clip paths start below the rig, so its own path and the slash are cut off:
    // "Card/Figure/Hand/Item" becomes "Hand/Item".
    const std::string inHand = hold(rig, held).path().substr(rig.path().size() + 1);
    applyPose(rig, moves.ready);
    Node& shot = rig.addChild("Shot");
    shot.drawOrder = kOverlay;
    shot.add<OpacityGroup>().alpha = 0;

    const auto rest = [&](float phase) { return resting(moves.ready, phase); };
    AnimationClip idle = poseClip(sampled(kBreathSeconds, rest), kWholeBody);
    // Sets the same two tracks that a throw changes, so the item is back and the shot hidden even
    // if the idle cuts a throw short.
    idle.scale(inHand, {{0, 1}}).opacity("Shot", {{0, 0}});

    const skills::Performer performer{shot, inHand, rest(0)};
    const bool performs = !weapon && row.skill && row.skill->perform;
    // With a chosen weapon the shot's name is empty, which makes `throwing` send off the held item
    // itself.
    AnimationClip skill = performs ? row.skill->perform(performer)
                                   : throwing(performer, held, weapon ? std::string_view() : row.prop.shot);

    auto& animator = rig.add<SkeletonAnimator>();
    animator.UseTimeScale = false;
    animator.addClip("iddle", std::move(idle)).addClip("skill", std::move(skill));
    animator.setAnimation(0, "iddle", true);
    return animator;
}

}  // namespace figure
