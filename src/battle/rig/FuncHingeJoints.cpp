/*
 * Carries hinges, drag and whole component settings over between trees, pairing nodes by name.
 * addJointsContent creates the missing components and copyHingeJointsContent uses hinges that
 * exist, but both pass through copyHingeJointContent, which re-expresses anchors and limits for
 * the target's pose. Whatever addJointsContent creates is noted in a JointedInformation, so that
 * Destroy removes just that and leaves the tree's own components.
 */
#include "battle/rig/FuncHingeJoints.h"

#include "engine/base/Letters.h"
#include "engine/physics/Physics.h"

namespace FuncHingeJoints {
namespace {

bool haveSameName(const Component* a, const Component* b) {
    return a && b && a->node().name == b->node().name;
}

/// How far the connected body is turned against the hinge's own.
float bend(const HingeJoint& hinge) {
    return hinge.connectedBody->node().worldRotation() - hinge.node().worldRotation();
}

HingeJoint::Limits convertLimits(const HingeJoint& from, const HingeJoint& to, bool accretionLimits) {
    // The limits are relative to the pose, so the difference between the two bends is taken off
    // them. A source bent by 10 and a target bent by 25 differ by 15, which turns limits of -30 to
    // 60 into -45 to 45.
    const float turn = wrapDegrees(bend(to) - bend(from));
    // Both values are the same half turn; settling on 180 makes the shift independent of the sign
    // that the wrapping gives.
    const float offset = turn == -180 ? 180 : turn;
    HingeJoint::Limits limits = from.limits.shifted(-offset);
    // Zero is the target's present pose after the shift. Limits of 10 to 40 would exclude it and
    // become 0 to 40.
    if (accretionLimits) limits = {std::min(limits.lower, 0.f), std::max(limits.upper, 0.f)};
    // In a flipped node turns run the other way round, so the limits change sides.
    return to.node().worldScale().x < 0 ? limits.mirrored() : limits;
}

/// The node's body. Where there is none, one that weighs and drags like `model` is added and noted.
RigidBody& provideBody(Node& node, const RigidBody* model, JointedInformation& added) {
    // A body that was there before is neither changed nor noted, so Destroy will not take it away.
    if (auto* present = node.find<RigidBody>()) return *present;
    auto& body = node.add<RigidBody>();
    added.rigidbodies.emplace_back(body);
    if (model) {
        body.mass = model->mass;
        body.gravityScale = model->gravityScale;
        copyRigidbodyDrag(*model, body, false);
    }
    return body;
}

template <class T>
void removeAll(std::vector<Ref<T>>& components) {
    // Emptying the list first makes a second call harmless, and components that are already gone
    // are skipped.
    for (T* component : std::exchange(components, {})) {
        if (component) component->remove();
    }
}

}  // namespace

void JointedInformation::Destroy() {
    // The hinges go first, while the bodies that they join still exist.
    removeAll(joints);
    removeAll(rigidbodies);
}

void copyHingeJointContent(const HingeJoint& fromJoint, HingeJoint& toJoint, bool accretionLimits) {
    toJoint.collideConnected = fromJoint.collideConnected;
    // The anchor is given explicitly below, so the engine must not work out its own.
    toJoint.autoConfigureConnectedAnchor = false;
    toJoint.connectedAnchor = fromJoint.effectiveConnectedAnchor();
    // Both anchors name one point of the world, or the hinge would tear the figure out of its pose.
    toJoint.anchor = toJoint.node().toLocal(toJoint.connectedBody->node().toWorld(toJoint.connectedAnchor));
    toJoint.motor = fromJoint.motor;
    toJoint.useMotor = fromJoint.useMotor;
    toJoint.limits = convertLimits(fromJoint, toJoint, accretionLimits);
    toJoint.useLimits = fromJoint.useLimits;
}

void copyHingeJointsContent(const std::vector<HingeJoint*>& fromJoints,
                            const std::vector<HingeJoint*>& toJoints, bool accretionLimits) {
    for (const HingeJoint* from : fromJoints) {
        // The first match is taken, and a source hinge without a counterpart is passed over.
        HingeJoint* to = Find(toJoints, [&](const HingeJoint* candidate) {
            return haveSameName(candidate, from) &&
                   haveSameName(candidate->connectedBody, from->connectedBody);
        });
        if (to) copyHingeJointContent(*from, *to, accretionLimits);
    }
}

JointedInformation addJointsContent(const Node& origin, const Node& destination, bool accretionLimits) {
    // One list serves all the lookups, because the loop adds components but no nodes.
    const std::vector<Node*> nodes = destination.subtree();
    JointedInformation added;
    for (const HingeJoint* from : origin.findAllBelow<HingeJoint>()) {
        if (!from->connectedBody) continue;
        Node* own = getTransformByName(from->node().name, nodes);
        Node* connected = getTransformByName(from->connectedBody->node().name, nodes);
        // Both ends are looked up before anything is added, so a hinge that finds only one of them
        // leaves no stray body behind.
        if (!own || !connected) continue;

        // Bodies come before the hinge that joins them. One shared by several hinges is added and
        // noted once, since the next call finds it present.
        RigidBody& connectedBody = provideBody(*connected, from->connectedBody, added);
        provideBody(*own, from->body(), added);
        auto& hinge = own->add<HingeJoint>();
        // Has to be set before the content is copied, which measures the anchor and the bend
        // against this body.
        hinge.connectedBody = connectedBody;
        added.joints.emplace_back(hinge);
        copyHingeJointContent(*from, hinge, accretionLimits);
    }
    return added;
}

void copyRigidbodyDrag(const RigidBody& fromRigidbody, RigidBody& toRigidbody, bool scalebyMass) {
    // Scaling keeps the ratio of damping to mass: from mass 2 with damping 1, a body of mass 6
    // gets damping 3. The source's mass must then not be zero.
    const float factor = scalebyMass ? toRigidbody.mass / fromRigidbody.mass : 1;
    toRigidbody.linearDamping = factor * fromRigidbody.linearDamping;
    toRigidbody.angularDamping = factor * fromRigidbody.angularDamping;
}

void copyRigidbodysDrag(const std::vector<RigidBody*>& fromRigidbody,
                        const std::vector<RigidBody*>& toRigidbody, bool scalebyMass) {
    for (const RigidBody* from : fromRigidbody) {
        RigidBody* to =
            Find(toRigidbody, [&](const RigidBody* candidate) { return haveSameName(candidate, from); });
        if (to) copyRigidbodyDrag(*from, *to, scalebyMass);
    }
}

HingeJoint& CopyComponent(HingeJoint& copyTo, const HingeJoint& copyFrom) {
    // The copy hangs on the very same body as the source, not on a namesake in its own tree. The
    // break force and torque below are also carried over, which copyHingeJointContent does not do.
    copyTo.connectedBody = copyFrom.connectedBody;
    copyTo.anchor = copyFrom.anchor;
    copyTo.connectedAnchor = copyFrom.connectedAnchor;
    copyTo.autoConfigureConnectedAnchor = copyFrom.autoConfigureConnectedAnchor;
    copyTo.collideConnected = copyFrom.collideConnected;
    copyTo.breakForce = copyFrom.breakForce;
    copyTo.breakTorque = copyFrom.breakTorque;
    copyTo.useLimits = copyFrom.useLimits;
    copyTo.limits = copyFrom.limits;
    copyTo.useMotor = copyFrom.useMotor;
    copyTo.motor = copyFrom.motor;
    return copyTo;
}

RigidBody& CopyComponent(RigidBody& copyTo, const RigidBody& copyFrom) {
    copyTo.type = copyFrom.type;
    copyTo.simulated = copyFrom.simulated;
    copyTo.bullet = copyFrom.bullet;
    copyTo.freezeX = copyFrom.freezeX;
    copyTo.freezeY = copyFrom.freezeY;
    copyTo.freezeRotation = copyFrom.freezeRotation;
    copyTo.mass = copyFrom.mass;
    copyTo.inertia = copyFrom.inertia;
    copyTo.gravityScale = copyFrom.gravityScale;
    copyTo.velocity = copyFrom.velocity;
    copyTo.angularVelocity = copyFrom.angularVelocity;
    copyRigidbodyDrag(copyFrom, copyTo, false);
    return copyTo;
}

void IgnoreColliderAll(const Node& root) {
    IgnoreColliderAll(root.findAllBelow<Collider>());
}

void IgnoreColliderAll(const std::vector<Collider*>& colliders) {
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        // Starting after `i` handles each pair once and never pairs a collider with itself: 14
        // colliders make 91 calls.
        for (std::size_t j = i + 1; j < colliders.size(); ++j)
            physics().ignoreCollision(*colliders[i], *colliders[j]);
    }
}

Node* getTransformByName(std::string_view name, const std::vector<Node*>& list) {
    return Find(list, [&](const Node* node) { return equalIgnoringCase(node->name, name); });
}

}  // namespace FuncHingeJoints
