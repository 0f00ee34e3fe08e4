/*
 * Serves a volley on a repeating timer and gives each ball a tween that checks its position at
 * every step and destroys it at the end. A ball past `EndPoint` is stopped and hidden, but its
 * node stays until the tween finishes.
 */
#include "menus/shop/TenisTrialAnimationController.h"

#include "battle/weapons/ArrowController.h"
#include "core/util/TweenAction.h"
#include "engine/draw/Image.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"

namespace {

constexpr float kFirstShotDelay = 1;

}  // namespace

void TenisTrialAnimationController::Shot() {
    // The timer may tick while a parent is switched off; nothing is served then.
    if (!node().isActiveInTree()) return;
    for (const float angle : ShotAngles) serve(angle);
}

void TenisTrialAnimationController::firstFrame() {
    callEvery(kFirstShotDelay, ShotPeriod, [this] { Shot(); });
}

void TenisTrialAnimationController::serve(float angle) {
    ArrowController& arrow = instantiate(*Tenis, &node());
    Node& ball = arrow.node();
    ball.setWorldPosition(ShotPoint->worldPosition());
    ball.setWorldRotation(angle);
    // Cleared after the move and before activation, so that no streak is drawn from the template's
    // place to `ShotPoint`. The ball is still inactive here, hence the search option.
    for (Trail* trail : ball.findAllBelow<Trail>(Search::IncludeInactive)) trail->clear();
    ball.setActive(true);
    arrow.shot(Force);

    // The tween is on the ball, which is below this node, so it outlives neither.
    auto& flight = TweenAction::addTweenAction(
        ball, [this, &ball](float) { stopPastEnd(ball); }, {0, 1}, ShotPeriod);
    // The tween's value goes unused: it is a per-step check and a clock. With `ShotPeriod` 1, a
    // ball is destroyed 1 second after it is served, wherever it is.
    flight.onFinish = [&ball] { ball.destroy(); };
}

void TenisTrialAnimationController::stopPastEnd(const Node& ball) const {
    // This runs again at each later step of a stopped ball, which is harmless because it sets the
    // same state each time.
    if (ball.worldPosition().x <= EndPoint->worldPosition().x) return;
    ball.findBelow<RigidBody>()->type = BodyType::Static;
    ball.findBelow<Image>()->setEnabled(false);
    for (auto* particles : ball.findAllBelow<ParticleSystem>(Search::IncludeInactive)) particles->stop();
}
