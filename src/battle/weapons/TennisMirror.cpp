#include "battle/weapons/TennisMirror.h"

#include "battle/Layers.h"
#include "battle/Stage.h"
#include "core/util/UniGOFunc.h"
#include "engine/animation/StateAnimator.h"

namespace {

/// Of the speed of the impact, for each unit of the ball's gravity scale.
constexpr float kRebound = 0.07f;

Vec2 reflected(Vec2 vector, Vec2 normal) {
    return vector - normal * (2 * dot(vector, normal));
}

}  // namespace

void TennisMirror::beMirror(float, ArrowController& controller, const Contact& coll) {
    start(bounce(coll, controller.destroyDelay));
}

// It waits until the other listeners have dealt with the hit.
Routine TennisMirror::bounce(Contact coll, float lifetime) {
    co_await nextFrame();
    co_await seconds(0);

    node().destroy(lifetime);
    UniGOFunc::removeAllComponent<ArrowController>(node());
    UniGOFunc::removeAllComponent<StateAnimator>(node());
    node().setParent(stageOf(node()));
    node().layer = layers::kProp;

    auto& body = get<RigidBody>();
    const Vec2 normal = coll.points.front().normal;
    const Vec2 back = coll.relativeVelocity * (kRebound * body.gravityScale * liveliness);
    body.velocity = reflected(back, normal.perpendicular());
    body.type = BodyType::Dynamic;
    body.simulated = true;
    remove();
}
