/*
 * Carries a projectile from the muzzle to a target by a tween from 0 to 1, then plays the impact
 * and destroys the node. Both ends are read anew at every step, so the shot follows a moving
 * target.
 */
#include "battle/weapons/AnimateShotController.h"

#include "core/util/TweenAction.h"
#include "engine/effects/ParticleSystem.h"

namespace {

constexpr float kImpactSeconds = 0.5f;

}  // namespace

void AnimateShotController::firstFrame() {
    // Places the parts before they play. It dooms the node if the destination is already gone,
    // hence the check.
    travel(0);
    if (isDoomed()) return;
    MuzzleParticle->setWorldRotation(ProjectileParticle->worldRotation());
    Play(*MuzzleParticle);
    Play(*ProjectileParticle);

    const auto step = [this](float progress) {
        // Listeners run before the move, so they still see the previous step's position.
        onUpdate();
        travel(progress);
    };
    TweenAction::addTweenAction(node(), step, {0, 1}, duration).onFinish = [this] { arrive(); };
}

void AnimateShotController::travel(float progress) {
    if (!Destination || !ImpactParticle) return node().destroy();
    const Vec2 from = MuzzleParticle->worldPosition(), to = Destination->toWorld(DestinationLocalPosition);
    ImpactParticle->setWorldPosition(to);
    ProjectileParticle->setWorldPosition(mix(from, to, progress));
    ProjectileParticle->setWorldRotation((to - from).angle());
}

void AnimateShotController::arrive() {
    // The last step may have found the destination gone.
    if (isDoomed()) return;
    Stop(*ProjectileParticle);
    Play(*ImpactParticle);
    node().destroy(kImpactSeconds);
}

void AnimateShotController::Play(const Node& part) {
    for (auto* particles : part.findAllBelow<ParticleSystem>(Search::IncludeInactive)) particles->play();
}

void AnimateShotController::Stop(const Node& part) {
    for (auto* particles : part.findAllBelow<ParticleSystem>(Search::IncludeInactive)) particles->stop();
}
