/*
 * Keeps one node alive across scene loads, whose component drains the shared queue at each update;
 * an action that throws does not hold up those after it.
 */
#include "core/util/ExecuteOnMainThreadController.h"

#include "core/services/GlobalFunction.h"
#include "engine/scene/World.h"

void ExecuteOnMainThreadController::Init() {
    if (i) return;
    Node& node = world().addNode("ExecuteOnMainThread");
    world().keepAcrossScenes(node);
    i = node.add<ExecuteOnMainThreadController>();
}

void ExecuteOnMainThreadController::update() {
    GlobalFunction::ExecuteOnMainThread.drainGuarded();
}
