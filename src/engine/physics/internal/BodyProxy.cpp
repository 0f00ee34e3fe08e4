/*
 * Carries position, motion and mass between a scene node and its Box2D body, in both directions.
 * Before a step, readScene compares the node's pose with the remembered one and places the body
 * only if they differ; prepareStep then hands over mass, torque and velocity. After the step,
 * writeScene moves the node and remembers where it ended up. The remembered pose is what tells a
 * move by the game from one by the solver, so code that moves the body or the node must keep it
 * current.
 */
#include "engine/physics/internal/BodyProxy.h"

#include "engine/physics/internal/Metres.h"

namespace {

/// A small body that turns more readily than a ring of this radius would shake a chain of joints apart.
constexpr float kSmallestGyration = 8;
/// Box2D accepts no less.
constexpr float kSmallestMass = 1e-4f;

// One sum tests all three: a NaN or an infinity survives the addition, and opposite infinities
// give NaN.
bool isFinite(Vec2 vector, float angle) {
    return std::isfinite(vector.x + vector.y + angle);
}

// A body frozen in every way is handed to Box2D as static, whatever its own type says.
BodyType motionOf(const RigidBody& body) {
    return body.freezeX && body.freezeY && body.freezeRotation ? BodyType::Static : body.type;
}

b2BodyType toBox2d(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// The shapes at a density of 1, with the inertia about their common centre.
b2MassData measureShapes(const b2Body& body) {
    b2MassData total{0, b2Vec2_zero, 0};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part{};
        fixture->GetShape()->ComputeMass(&part, 1);
        total.mass += part.mass;
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    // Without any area, as when all its colliders are triggers, a body would divide by zero below.
    // It gets a mass of 1 at its origin instead.
    if (total.mass <= 0) return {1, b2Vec2_zero, 0};
    total.center *= 1 / total.mass;
    // Box2D gives each part's inertia about the body's origin. Taking off mass times squared
    // distance moves the sum to the common centre (parallel axis theorem).
    total.I -= total.mass * total.center.LengthSquared();
    return total;
}

}  // namespace

BodyProxy::BodyProxy(b2World& world, Component& owner)
    : owner_(owner), source_(dynamic_cast<RigidBody*>(&owner)) {
    const b2BodyDef definition;
    body_ = world.CreateBody(&definition);
}

BodyProxy::~BodyProxy() {
    body_->GetWorld()->DestroyBody(body_);
}

void BodyProxy::readScene() {
    RigidBody* source = source_;
    inPlay_ = !source || source->isInPlay();
    if (!inPlay_) {
        // Torque given while out of play is dropped, or it would all act at once on the return.
        source->torque_ = 0;
    } else if (const Pose pose = nodePose(); pose != pose_) {
        // A pose that is not finite is not remembered, so it still differs at the next step and
        // the body stays out of play until the node has a usable place again.
        inPlay_ = isFinite(pose.position, pose.rotation);
        if (inPlay_) {
            remember(pose);
            place();
        }
    }
    if (source) readSettings();
}

void BodyProxy::readSettings() {
    const RigidBody& source = *source_;
    const BodyType motion = inPlay_ ? motionOf(source) : BodyType::Static;
    // SetType makes Box2D work out the mass anew from the fixtures, so it is called only on a
    // change, and weigh has to follow.
    if (std::exchange(motion_, motion) != motion) {
        body_->SetType(toBox2d(motion));
        massIsStale_ = true;
    }
    if (!isDynamic()) return;

    if (body_->IsFixedRotation() != source.freezeRotation) {
        body_->SetFixedRotation(source.freezeRotation);
        massIsStale_ = true;
    }
    body_->SetBullet(source.bullet);
    body_->SetLinearDamping(source.linearDamping);
    body_->SetAngularDamping(source.angularDamping);
    body_->SetGravityScale(source.gravityScale);
}

void BodyProxy::prepareStep() {
    RigidBody& source = *source_;
    // Taken before the early return, so that a torque counts for one step at most, even on a
    // static body.
    const float torque = std::exchange(source.torque_, 0);
    if (motion_ == BodyType::Static) return;

    if (!isFinite(source.velocity, source.angularVelocity + torque)) {
        reportFault("\"{}\" was given a motion that is not finite", node().path());
        source.velocity = {};
        source.angularVelocity = 0;
    } else {
        // For example, a torque of 2048 reaches Box2D as 2048 / 1024 = 2.
        body_->ApplyTorque(torque / kUnitsPerSquareMetre, false);
    }
    // Weighing comes before the velocities are set, because SetMassData alters the linear velocity
    // of a turning body when its centre moves.
    if (isDynamic() && (massIsStale_ || mass_ != source.mass || inertia_ != source.inertia)) weigh();
    holdFrozenAxes();
    body_->SetLinearVelocity(toMetres(source.velocity));
    body_->SetAngularVelocity(toRadians(source.angularVelocity));
}

void BodyProxy::writeScene() {
    RigidBody& source = *source_;
    source.velocity = toUnits(body_->GetLinearVelocity());
    source.angularVelocity = toDegrees(body_->GetAngularVelocity());
    // Contacts and joints may have given the body speed along a frozen axis. It is cleared here,
    // so the game does not see it.
    holdFrozenAxes();

    const Vec2 reached = toUnits(body_->GetPosition());
    const Vec2 position{source.freezeX ? pose_.position.x : reached.x,
                        source.freezeY ? pose_.position.y : reached.y};
    node().setWorldPosition(position);
    node().setWorldRotation(toDegrees(body_->GetAngle()));
    // The pose is read back from the node rather than taken from the body. Rounding on the way
    // through the parents would otherwise look like a move by the game at the next step.
    remember(nodePose());
    // These differ only if a frozen axis has drifted; the body is then put back in line with its
    // node.
    if (position != reached) place();
}

void BodyProxy::shift(Vec2 offset) {
    remember({pose_.position + offset, pose_.rotation});
    place();
}

// A kinematic body without velocity is not driven, so its node is left to the game. Only a proxy
// with a source ever becomes kinematic, so source_ is set here.
bool BodyProxy::isDriven() const {
    if (motion_ != BodyType::Kinematic) return isDynamic();
    return source_->velocity != Vec2{} || source_->angularVelocity != 0;
}

void BodyProxy::remember(Pose pose) {
    pose_ = pose;
    toWorld_ = Affine::placing(pose.position, pose.rotation);
    fromWorld_ = toWorld_.inverse();
}

void BodyProxy::place() {
    // By the shortest turn: a hinge would take a whole one for a strain.
    const float turn = wrapDegrees(pose_.rotation - toDegrees(body_->GetAngle()));
    body_->SetTransform(toMetres(pose_.position), body_->GetAngle() + toRadians(turn));
}

void BodyProxy::weigh() {
    mass_ = source_->mass;
    inertia_ = source_->inertia;
    massIsStale_ = false;

    const b2MassData shapes = measureShapes(*body_);
    const float mass = std::max(mass_, kSmallestMass);
    // Both are squared radii of gyration, in units.
    const float ofShapes =
        std::max(shapes.I / shapes.mass * kUnitsPerSquareMetre, kSmallestGyration * kSmallestGyration);
    // An inertia of 0 or less means that the shapes decide. Otherwise a mass of 2 and an inertia
    // of 200 give 100, a radius of gyration of 10 units. The floor of 1 keeps a tiny inertia from
    // making the body spin wildly.
    const float spread = inertia_ > 0 ? std::max(inertia_ / mass, 1.f) : ofShapes;
    // Box2D wants the inertia about the body's origin.
    const b2MassData data{mass, shapes.center,
                          mass * (spread / kUnitsPerSquareMetre + shapes.center.LengthSquared())};
    body_->SetMassData(&data);
}

void BodyProxy::holdFrozenAxes() {
    RigidBody& source = *source_;
    if (source.freezeX) source.velocity.x = 0;
    if (source.freezeY) source.velocity.y = 0;
    if (source.freezeRotation) source.angularVelocity = 0;
}
