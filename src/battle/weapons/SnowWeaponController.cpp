/*
 * A contact, a trigger whose name contains "boom" and the arrow's hit all start the same routine,
 * which swaps the ball for its burst and turns the node into a prop.
 */
#include "battle/weapons/SnowWeaponController.h"

#include "battle/Layers.h"
#include "battle/Stage.h"
#include "core/util/UniGOFunc.h"
#include "engine/animation/StateAnimator.h"
#include "engine/base/Letters.h"

namespace {

constexpr float kSnowSeconds = 5;

}  // namespace

void SnowWeaponController::triggerEntered(Collider& other) {
    if (containsIgnoringCase(other.node().name, "boom")) start(burst());
}

// It waits until the arrow has dealt its damage.
Routine SnowWeaponController::burst() {
    co_await endOfFrame();
    co_await seconds(0);
    // Several touches can start this routine before the first has finished waiting; only one gets
    // past here.
    if (std::exchange(mirrored, true)) co_return;

    for (Component* component : destroyComponents) {
        if (component) component->remove();
    }
    for (ParticleSystem* tail : Tails) tail->stop();
    SnowExploder->node().setActive(true);
    SnowExploder->play();
    Image->node().destroy();

    // The node outlives its picture by these five seconds, so that the burst can play out.
    node().destroy(kSnowSeconds);
    UniGOFunc::removeAllComponent<ArrowController>(node());
    UniGOFunc::removeAllComponent<StateAnimator>(node());
    node().setParent(stageOf(node()));
    node().layer = layers::kProp;
    remove();
}
