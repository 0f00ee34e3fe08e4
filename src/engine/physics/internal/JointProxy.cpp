/*
 * Ties two bodies together with a Box2D hinge or weld, and lets go when the tie no longer matches
 * its source. At each step readScene compares the bodies, the anchors and the collision flag with
 * those in force, and makes the joint anew on a difference, since Box2D fixes them at creation.
 * Hinge limits and motor are simply passed on again. The joint shares ownership of both bodies, so
 * neither can be destroyed under it.
 */
#include "engine/physics/internal/JointProxy.h"

#include "engine/physics/internal/Metres.h"

void JointProxy::readScene(const std::shared_ptr<BodyProxy>& own, const std::shared_ptr<BodyProxy>& connected,
                           b2Body& ground) {
    // joint_ is tested first because anchors() needs own_, which is null while nothing is held.
    // Anchors are compared in body space, so ordinary movement does not count as a change.
    const bool holds = joint_ && own_ == own && connected_ == connected && anchors().resembles(anchors_) &&
                       joint_->GetCollideConnected() == source_->collideConnected;
    if (!holds) {
        letGo();
        own_ = own;
        connected_ = connected;
        takeHold(ground);
    }
    if (hinge_) readHingeSettings();
}

void JointProxy::letGo() {
    if (!joint_) return;
    // The joint goes before the bodies are released: destroying a Box2D body destroys its joints
    // too, and joint_ would be left dangling.
    own_->body().GetWorld()->DestroyJoint(std::exchange(joint_, nullptr));
    own_.reset();
    connected_.reset();
}

void JointProxy::breakIfOverloaded() {
    if (!joint_) return;
    // Box2D keeps impulses; the inverse of the step time turns them into a force and a torque.
    constexpr float kStepsPerSecond = 1 / GameTime::kFixedStep;
    const float force = toUnits(joint_->GetReactionForce(kStepsPerSecond)).length();
    const float torque = std::abs(joint_->GetReactionTorque(kStepsPerSecond)) * kUnitsPerSquareMetre;
    if (force > source_->breakForce || torque > source_->breakTorque) source_->remove();
}

Hull JointProxy::anchors() const {
    const auto inSpaceOf = [](const BodyProxy& body, Vec2 anchor) {
        return body.fromWorld().point(body.node().toWorld(anchor));
    };
    const Vec2 connected = source_->connectedAnchor;
    return Hull::capsule(inSpaceOf(*own_, source_->anchor),
                         connected_ ? inSpaceOf(*connected_, connected) : connected, 0);
}

void JointProxy::takeHold(b2Body& ground) {
    source_->configureConnectedAnchor();
    anchors_ = anchors();

    const auto create = [&](auto definition) {
        // The connected body is A and the own one B, hence the crossed anchor indices below. The
        // ground lies at the origin, so a world position serves as its local anchor.
        definition.bodyA = connected_ ? &connected_->body() : &ground;
        definition.bodyB = &own_->body();
        definition.localAnchorA = toMetres(anchors_.points[1]);
        definition.localAnchorB = toMetres(anchors_.points[0]);
        // The present angle between the bodies becomes the joint's zero. With the own body at 30
        // degrees and the other at 10, hinge limits count from that difference of 20.
        definition.referenceAngle = definition.bodyB->GetAngle() - definition.bodyA->GetAngle();
        definition.collideConnected = source_->collideConnected;
        return ground.GetWorld()->CreateJoint(&definition);
    };
    joint_ = hinge_ ? create(b2RevoluteJointDef()) : create(b2WeldJointDef());
}

void JointProxy::readHingeSettings() {
    const HingeJoint& hinge = *hinge_;
    auto& revolute = static_cast<b2RevoluteJoint&>(*joint_);
    // Box2D asserts that the lower limit is not above the upper. Limits given as 45 and -45 are
    // put in order here.
    const auto [lower, upper] = std::minmax(hinge.limits.lower, hinge.limits.upper);
    revolute.EnableLimit(hinge.useLimits);
    revolute.SetLimits(toRadians(lower), toRadians(upper));
    revolute.EnableMotor(hinge.useMotor);
    revolute.SetMotorSpeed(toRadians(hinge.motor.speed));
    revolute.SetMaxMotorTorque(hinge.motor.maxTorque / kUnitsPerSquareMetre);
}
