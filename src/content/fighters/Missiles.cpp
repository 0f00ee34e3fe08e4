/*
 * Builds the templates of missiles, one for each weapon and power, and the pictures that they
 * share with the weapon in the hand. The root is a physics body whose origin is the tip; below it
 * "Shaft" turns about the tip and "Whirl" about the missile's centre, so the looks move without
 * disturbing the body. The steps of `buildMissile` depend on their order, since later ones read
 * the root's size, its collider and the nodes made earlier. What follows a hit hangs on the
 * arrow's `onHit`, to which each kind of landing wires its own reaction.
 */
#include "content/fighters/Missiles.h"

#include "battle/Layers.h"
#include "battle/Tags.h"
#include "battle/fighter/CharacterDamageReceiver.h"
#include "battle/rig/ObjectSwitchImage.h"
#include "battle/weapons/GrenadeExplodeAnimationController.h"
#include "battle/weapons/TennisMirror.h"
#include "content/fighters/Effects.h"
#include "content/kit/Labels.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateAnimator.h"
#include "engine/base/Log.h"
#include "engine/effects/Trail.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"

namespace figure {
namespace {

// A light, heavily damped body follows its path to within a few degrees, and so strikes tip first.
constexpr float kMass = 0.2f;
constexpr float kInertia = 10;
constexpr float kAngularDamping = 40;
constexpr float kGravityScale = 0.4f;

/// Seconds in the air, which outlast the highest shot, and then in the scenery.
constexpr float kLifetime = 6;
constexpr float kQuiverSeconds = 0.3f;
/// How far the tip goes in.
constexpr float kDepth = 6;
constexpr float kGrenadeRadius = 42;
constexpr Color kSuperColor = Color::hex(0xFFC93C);

/// Takes the colours of its side, and fades at the end of its time unless a fighter carries it away.
class MissileLooks : public Component {
public:
    // Wired to `onHit`, so a missile that flew for 4 seconds still gets its full time after it
    // lands.
    void landed() { age_ = 0; }

private:
    // The side is read here and not during the build, which puts every missile on `kArrowA`.
    // Without a rival sprite there is no switch to find.
    void firstFrame() override {
        auto* sides = node().findBelow<ObjectSwitchImage>();
        if (sides && node().layer == layers::kArrowB) sides->type2();
    }

    void update() override {
        age_ += gameTime().delta();
        // Starts early by the length of the fade, so that the fade ends at `kLifetime`.
        if (age_ < kLifetime - kFadeSeconds) return;
        if (!node().findAbove<CharacterDamageReceiver>()) fadeAway(node(), kFadeSeconds);
        // One decision is enough. Left enabled, this would ask for a new fade on each later frame.
        setEnabled(false);
    }

    float age_ = 0;
};

AnimationClip flyingClip(const Missile& missile) {
    AnimationClip clip(Wrap::Loop);
    // `whirl` is in degrees a second, clockwise: 720 makes one turn in 0.5 seconds. The check also
    // keeps 0 out of the division; such a missile gets an empty clip.
    if (missile.whirl > 0) clip.rotation("Shaft/Whirl", {{0, 0}, {360 / missile.whirl, -360}});
    return clip;
}

AnimationClip stuckClip(const Missile& missile) {
    constexpr int kSwings = 7;
    constexpr float kWidestSwing = 9;
    std::vector<Keyframe<float>> quiver{{0, 0}};
    // Each swing is on the other side and smaller than the last: about -7.7 degrees at 0.04
    // seconds, then 6.4, down to exactly 0 at the seventh, so the shaft ends at rest.
    for (int i = 1; i <= kSwings; ++i) {
        const float done = static_cast<float>(i) / kSwings;
        quiver.push_back(
            {done * kQuiverSeconds, kWidestSwing * (1 - done) * (i % 2 ? -1 : 1), Ease::InOutSine});
    }
    AnimationClip clip;
    // "Shaft" has its origin at the tip, so the quiver pivots where the missile went in. "Whirl"
    // stops at the stuck angle, and its position is turned by the same angle, or the tip would
    // leave that point.
    clip.rotation("Shaft", quiver)
        .rotation("Shaft/Whirl", {{0, missile.stuckAngle}})
        .position("Shaft/Whirl", {{0, (missile.center - missile.tip).rotated(missile.stuckAngle)}})
        .opacity("Wake", {{0, 1}, {kQuiverSeconds / 2, 0}})
        .active("Wake", {{0, true}, {kQuiverSeconds / 2, false}});
    return clip;
}

// The wake starts at the middle of the missile, half its length behind the tip. Its width follows
// the thickness up to 5: a missile 8 thick leaves 5.5 when plain and 9 when super.
void addWake(Node& root, const Missile& missile, bool super) {
    Node& wake = root.addChild("Wake").at({-missile.size().x / 2, 0});
    auto& trail = wake.add<Trail>();
    trail.lifetime = super ? 0.3f : 0.2f;
    trail.width = std::min(missile.thickness, 5.f) + (super ? 4.f : 0.5f);
    trail.color = super ? kSuperColor : theme::kWhite.withAlpha(0.75f);
    if (!super) return;

    addSuperGlow(wake);
    Node& flame = kit::picture(wake, "Flame", "flame");
    flame.add<Animator>(
        AnimationClip(Wrap::PingPong).scaleXY("", {{0, {0.9f, 1.05f}}, {0.07f, {1.2f, 0.85f}}}));
}

void addPhysics(Node& root, const Missile& missile) {
    root.layer = layers::kArrowA;
    // The pivot on the right edge makes the tip the origin. A missile 40 long then has its centre
    // at x = -20, which is why the collider needs the offset.
    root.sized(missile.size()).pivoted(anchor::kRight);
    root.add<CapsuleCollider>(missile.size()).offset = root.rect().center();
    auto& body = root.add<RigidBody>();
    body.bullet = true;
    body.mass = kMass;
    body.inertia = kInertia;
    body.angularDamping = kAngularDamping;
    body.gravityScale = kGravityScale;
}

ArrowController& addArrow(Node& root, const Weapon& weapon, bool super) {
    auto& arrow = root.add<ArrowController>();
    arrow.damage = weapon.damage * (super ? weapon.powerUp.damageFactor : 1);
    arrow.destroyDelay = kLifetime;
    arrow.collidableTags = {tags::kShield};
    arrow.arrowShotSound = weapon.shotSound;
    arrow.arrowFixedDamageSound = "arrow-flesh";
    if (weapon.missile.whirl > 0) arrow.sharpness = kInfinity;
    arrow.alwaysMaxPiercing = true;
    // The depth is a share of the length: 6 units of a missile 40 long are 0.15. `addPhysics` must
    // have sized the root before this.
    arrow.piercing = weapon.missile.landing == Landing::Sticks ? kDepth / root.size().x : 0;
    arrow.onHit.wire(root.add<MissileLooks>(), &MissileLooks::landed);
    return arrow;
}

void makeBounce(ArrowController& arrow) {
    constexpr PhysicsMaterial kRubber{.friction = 0.1f, .bounciness = 0.6f};
    constexpr float kLiveliness = 13;
    Node& ball = arrow.node();
    // Replaces the flesh sound that `addArrow` has set, so a ball sounds the same on a fighter and
    // on the scenery.
    arrow.arrowFixedSound = arrow.arrowFixedDamageSound = "bounce";
    ball.get<Collider>().material = std::make_shared<PhysicsMaterial>(kRubber);
    addImpactSound(ball, "bounce", {40, 400});

    auto& mirror = ball.add<TennisMirror>();
    mirror.liveliness = kLiveliness;
    // A ball flies on after a hit, so it loses its wake and gains damping that slows it down.
    arrow.onHit.wire(mirror, &TennisMirror::beMirror).wire(ball, [](Node& node) {
        node.child("Wake").setActive(false);
        node.get<RigidBody>().linearDamping = 0.4f;
    });
}

/// Lets `effect` take the missile's place where it lands.
template <class Controller, class Effect>
void makeBreak(ArrowController& arrow, Effect& effect) {
    auto& controller = arrow.node().add<Controller>();
    // The path must match the nodes that `buildMissile` makes, and the picture must be there
    // before the landing is added.
    controller.image = arrow.node().child("Shaft/Whirl/Picture").get<Image>();
    controller.BottleBreakAnimation = effect;
    controller.quietSeconds = 0;
    // The broken missile is removed 0.3 seconds after the hit instead of waiting out `kLifetime`.
    arrow.onHit.wire(controller, &Controller::EndShoot).wire(arrow.node(), [](Node& node) {
        node.destroy(kQuiverSeconds);
    });
}

void addLanding(ArrowController& arrow, const Missile& missile) {
    Node& root = arrow.node();
    // Sticking needs nothing more here: its depth is set in `addArrow` and its look comes from the
    // "stuck" state. There is no default, so a new kind of landing needs its own case.
    switch (missile.landing) {
        case Landing::Sticks: return;
        case Landing::Bounces: return makeBounce(arrow);
        case Landing::Shatters:
            return makeBreak<BottleBreakAnimationController>(
                arrow, addShards(root, missile.shard, missile.breakSound));
        case Landing::Explodes:
            return makeBreak<GrenadeExplodeAnimationController>(
                arrow, addExplosion(root, kGrenadeRadius).add<ExplodeBehavior>());
    }
}

/// One that shatters into nothing vanishes where it lands, and nothing else would say so.
void checkShatters(const Weapon& weapon) {
    const Missile& missile = weapon.missile;
    if (missile.landing != Landing::Shatters) return;
    // These faults are just reported, and the build goes on.
    if (missile.shard.empty())
        reportFault("The missile of {} shatters, but names no shard picture", weapon.templateName);
    if (missile.breakSound.empty())
        reportFault("The missile of {} shatters, but names no sound", weapon.templateName);
}

void buildMissile(Node& root, const Weapon& weapon, bool super) {
    const Missile& missile = weapon.missile;
    checkShatters(weapon);
    addPhysics(root, missile);
    addWake(root, missile, super);
    // "Whirl" sits at the centre of the rect because the root's origin is the tip; a whirling
    // missile would otherwise circle its own point.
    addMissilePicture(root.addChild("Shaft").addChild("Whirl").at(root.rect().center()), missile, super);
    // "shot" counts only while the missile is held, but "fixed" leads to "stuck" from any state.
    root.add<StateAnimator>()
        .state("held")
        .state("flying", flyingClip(missile))
        .state("stuck", stuckClip(missile))
        .onTrigger("held", "flying", "shot")
        .onTrigger(StateAnimator::kAny, "stuck", "fixed");
    addLanding(addArrow(root, weapon, super), missile);
    // Last, so that a weapon's own finish finds the complete missile and can change any of it.
    if (missile.finish) missile.finish(root);
}

}  // namespace

Node& missileTemplate(const Weapon& weapon, bool super) {
    const std::string name = weapon.templateName + (super ? " Super Missile" : " Missile");
    // The name is the key, so two weapons with the same `templateName` share the missile of the
    // first. The builder captures the weapon by value, because it may run when the caller's
    // reference is no longer valid.
    if (!resources().hasTemplate(name))
        resources().addTemplate(name, [weapon, super](Node& root) { buildMissile(root, weapon, super); });
    return *resources().loadTemplate(name);
}

Node& addMissilePicture(Node& parent, const Missile& missile, bool super) {
    const bool ownLook = super && !missile.superSprite.empty();
    Node& picture =
        kit::picture(parent, "Picture", ownLook ? missile.superSprite : missile.sprite).at(-missile.center);
    // A super sprite of its own looks the same on both sides. A super missile without one keeps
    // the plain sprite and so still needs the rival's.
    if (!missile.rivalSprite.empty() && !ownLook) {
        auto& sides = picture.add<ObjectSwitchImage>();
        sides.type1Sprite = missile.sprite;
        sides.type2Sprite = missile.rivalSprite;
    }
    return picture;
}

void addSuperGlow(Node& parent) {
    const auto glow = kit::picture(parent, "Glow", "glow");
    glow->color = kSuperColor;
    glow.node().add<Animator>(
        AnimationClip(Wrap::PingPong).scale("", {{0, 0.55f}, {0.4f, 0.75f, Ease::InOutSine}}));
}

}  // namespace figure
