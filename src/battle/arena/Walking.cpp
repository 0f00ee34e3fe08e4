/*
 * Gives a holder a mover that shuttles along the path beside it, and stops it at the fighter's
 * death.
 */
#include "battle/arena/Walking.h"

#include "battle/arena/MovableObject.h"
#include "battle/rig/StickmanUpdater.h"

void walking::start(StickmanUpdater& holder, float speed) {
    if (holder.find<MovableObject>()) return;

    Node& path = holder.node().parent()->child(kPathName);
    // The path keeps its own height, so the points still decide how high the holder travels.
    path.setWorldPosition({holder.node().worldPosition().x, path.worldPosition().y});

    auto& mover = holder.node().add<MovableObject>();
    mover.speed = speed;
    mover.loopType = LoopType::pingPong;
    mover.points = path;
    holder.onDie.wire(mover, &MovableObject::stopMove);
}
