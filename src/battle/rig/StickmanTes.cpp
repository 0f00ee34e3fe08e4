/*
 * Joins a plain figure's parts with hinges on request, after a template, and on the first frame
 * strips the collider fitters and stops its colliders from striking each other.
 */
#include "battle/rig/StickmanTes.h"

#include "battle/rig/ColliderFitter.h"
#include "core/util/UniGOFunc.h"
#include "engine/scene/Resources.h"

void StickmanTes::applyPhysicsAnimation() {
    // A figure is jointed once; if the template does not load, `jointInfo` stays empty and a later
    // call tries again.
    if (jointInfo) return;
    if (const Node* model = resources().loadTemplate("JointedStickman"))
        jointInfo = FuncHingeJoints::addJointsContent(*model, node(), true);
}

void StickmanTes::firstFrame() {
    for (const Node* part : node().subtree(Search::IncludeInactive)) {
        UniGOFunc::removeAllComponent<BoxColliderFitter>(*part);
        UniGOFunc::removeAllComponent<CapsuleColliderFitter>(*part);
    }
    FuncHingeJoints::IgnoreColliderAll(node());
}
