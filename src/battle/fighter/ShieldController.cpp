/*
 * Runs the shield's life from its first frame with two timers on the same `duration`: one clears
 * "show", the other destroys the node. With 5 seconds they fall at 4 and 5.
 */
#include "battle/fighter/ShieldController.h"

#include "engine/animation/StateAnimator.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kWarningSeconds = 1;

}  // namespace

Collider* ShieldController::objCollider() const {
    return find<Collider>();
}

void ShieldController::firstFrame() {
    FighterOverlay::firstFrame();
    start(animHide(duration - kWarningSeconds));
    node().destroy(duration);
}

Routine ShieldController::animHide(float delay) {
    co_await seconds(delay);
    if (auto* animator = find<StateAnimator>()) animator->set("show", false);
}
