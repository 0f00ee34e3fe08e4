/*
 * Makes a skeleton of bare bones into a jointed physical body. Each bone gets a rigid body and,
 * unless it has no parent, a hinge to the body of its parent. Bodies start out static, so a rig
 * can carry its ragdoll while something else poses it, and the template here turns them dynamic as
 * its last step.
 */
#include "content/fighters/Ragdoll.h"

#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/StickmanCollisionController.h"
#include "content/fighters/Effects.h"
#include "content/fighters/FigurePose.h"
#include "engine/scene/Resources.h"

namespace figure {
namespace {

constexpr float kLinearDamping = 0.5f;
constexpr float kAngularDamping = 2;
constexpr PhysicsMaterial kSkin{.friction = 0.6f};

void addBodyAndHinge(Node& rig, const BoneShape& shape) {
    Node& bone = rig.child(bones::path(shape.bone));
    auto& body = bone.add<RigidBody>(BodyType::Static);
    body.mass = shape.mass;
    body.linearDamping = kLinearDamping;
    body.angularDamping = kAngularDamping;
    if (!shape.parent()) return;

    auto& hinge = bone.add<HingeJoint>();
    // The parent's body is looked up at once, so `boneShapes()` must list a parent before its
    // children.
    hinge.connectedBody = rig.child(bones::path(*shape.parent())).get<RigidBody>();
    hinge.useLimits = true;
    hinge.limits = shape.limits;
}

}  // namespace

void addRagdoll(Node& rig) {
    for (const BoneShape& shape : boneShapes()) addBodyAndHinge(rig, shape);

    Node& head = rig.child(segmentPath(Bone::Head));
    head.add<CircleCollider>(kHeadRadius).offset = kHeadCenter;
    auto& bleeding = head.add<StickmanCollisionController>();
    bleeding.minimumDamage = 450;
    bleeding.duration = 0.05f;

    addImpactSound(rig.child(bones::path(Bone::Pelvis)), "body-fall", {30, 200});
}

void registerRagdoll() {
    resources().addAsset<PhysicsMaterial>(QuiverlingController::kRagdollMaterial,
                                          [] { return std::make_shared<PhysicsMaterial>(kSkin); });
    resources().addTemplate("JointedStickman", [](Node& root) {
        // The order matters: `addRagdoll` finds the bones by path, so they must exist first, and
        // the bodies stay static until the pose is applied, so that physics takes over from a
        // finished figure.
        buildSkeleton(root);
        addRagdoll(root);
        applyPose(root, {});
        for (RigidBody* body : root.findAllBelow<RigidBody>()) body->type = BodyType::Dynamic;
    });
}

}  // namespace figure
