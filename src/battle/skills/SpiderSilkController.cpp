/*
 * Flies the tip of a thread along a tween, reports the arrival and then destroys the node. The
 * fields must be set before the first frame, which starts the flight.
 */
#include "battle/skills/SpiderSilkController.h"

#include "core/util/TweenAction.h"

namespace {

constexpr float kLingerSeconds = 0.5f;

}  // namespace

void SpiderSilkController::firstFrame() {
    fly(0);
    Silk->play();
    const auto step = [this](float progress) { fly(progress); };
    TweenAction::addTweenAction(node(), step, {0, 1}, duration).onFinish = [this] {
        if (Destination) OnFinish();
        node().destroy(kLingerSeconds);
    };
}

void SpiderSilkController::fly(float progress) {
    if (!Destination) return node().destroy();
    const Vec2 way = Destination->toWorld(DestinationLocalPosition) - StartPosition;
    // Measured from the start at each step, so at a progress of 0.5 the tip is halfway to where
    // the target is now, even if that has moved.
    Silk->node().setWorldPosition(StartPosition + way * progress);
    Silk->node().setWorldRotation(way.angle());
}
