/*
 * Draws one random impulse on the first frame and spends it on whichever object is to fly. With a
 * template, a clone takes the node's place and the node is destroyed; without one, the node itself
 * leaves the rig and flies.
 */
#include "battle/rig/ObjectBreakout.h"

#include "battle/Stage.h"
#include "battle/weapons/WeaponAnimationController.h"
#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"

namespace {

void setLoose(RigidBody& body) {
    body.freezeAll(false);
    body.simulated = true;
    body.type = BodyType::Dynamic;
}

}  // namespace

void ObjectBreakout::firstFrame() {
    // One random number serves both axes: between (0, 0) and (4, 2), a draw of 0.5 gives (2, 1).
    Vec2 impulse = mix(breakForceMin, breakForceMax, rng().real(0, 1));
    if (node().worldScale().x < 0) impulse.x = -impulse.x;
    if (updatePrefab) {
        throwReplacement(impulse);
    } else {
        throwPiece(impulse);
    }
}

void ObjectBreakout::throwReplacement(Vec2 impulse) {
    Node& replacement = instantiate(*updatePrefab, stageOf(node()));
    replacement.setWorldRotation(node().worldRotation());
    centerOn(replacement, centerOf(node()));
    clearTrails(replacement);
    if (auto* body = replacement.find<RigidBody>()) {
        setLoose(*body);
        body->addImpulse(impulse);
    }
    replacement.destroy(destroytime);
    node().destroy();
}

void ObjectBreakout::throwPiece(Vec2 impulse) {
    if (auto* body = find<RigidBody>()) {
        // The stage becomes the parent first, so that the piece no longer follows the rig when it
        // is pushed.
        node().setParent(stageOf(node()));
        setLoose(*body);
        body->addRelativeImpulse(impulse);
    }
    node().destroy(destroytime);
    onBreakOut();
}
