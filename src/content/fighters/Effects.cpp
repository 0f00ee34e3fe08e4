/*
 * Builds what fighters spawn, and the bursts, shards, explosions and sounds that other content
 * shares. registerEffects stores one build function for each template name, and each function
 * fills an empty root with particles, pictures, sounds and clips. addBurst sets the defaults of a
 * short burst, so callers change its fields after the call. Shards and explosions are left
 * inactive, and their sound and motion wait until they are switched on.
 */
#include "content/fighters/Effects.h"

#include "battle/Tags.h"
#include "battle/fighter/BloodController.h"
#include "battle/fighter/FreezeElement.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/ShieldController.h"
#include "battle/weapons/CollisionSoundController.h"
#include "battle/weapons/ExplodeBehavior.h"
#include "content/fighters/HeadshotTip.h"
#include "content/fighters/Skeleton.h"
#include "content/kit/Labels.h"
#include "core/ui/effects/ParticlesToWorldspace.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateAnimator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"

namespace figure {
namespace {

constexpr float kGravity = 500;
constexpr Vec2 kMiddleOfFighter{0, 46};

void buildBlood(Node& root) {
    root.drawOrder = kOverlay;
    root.add<BloodController>().lifeTime = 0.55f;
    // Two drops leave at once. The rate of 55 adds about five more during the 0.1 seconds that
    // addBurst allows.
    auto& drops = addBurst(root.addChild("BloodParticleSystem"), "blood-drop", 2);
    // The spray must not start by itself, because it has to be turned before the drops fly.
    drops.playOnStart = false;
    drops.rate = 55;
    // The spray is turned to face the shooter, and the drops fly on the other way.
    drops.direction = 180;
    drops.spread = 55;
    drops.speed = {80, 190};
    drops.size = {7, 13};
    drops.gravity = kGravity * 0.7f;
    drops.drag = 1.5f;
    drops.alignToVelocity = true;
}

void buildHealthUp(Node& root) {
    addSound(root, "heal");
    auto& sparks = addBurst(root.addChild("Sparks").at({0, -45}), "sparkle", 4);
    // Longer than the default of addBurst, so that the rate of 22 adds about 13 sparks to the
    // first four.
    sparks.duration = 0.6f;
    sparks.rate = 22;
    sparks.area = {50, 70};
    sparks.direction = 90;
    sparks.spread = 10;
    sparks.speed = {30, 60};
    sparks.size = {9, 16};
    sparks.lifetime = 0.6f;
    sparks.tints = {kit::Buy.top, kit::Buy.bottom, theme::kWhite};

    kit::picture(root, "Heart", "icon-health");
    root.add<Animator>(AnimationClip()
                           .scale("Heart", {{0, 0}, {0.25f, 0.85f, Ease::OutBack}})
                           .position("Heart", {{0, {0, 20}}, {1.1f, {0, 50}, Ease::OutSine}})
                           .opacity("Heart", {{0.75f, 1}, {1.1f, 0}}));
}

void buildFreeze(Node& root) {
    // The ice breaks 0.05 seconds before the freeze is over, while its node is still there to set
    // off the shards.
    constexpr float kEnd = FreezeElement::kDuration - 0.05f;
    root.add<FreezeElement>();
    kit::picture(root, "Ice", "ice-block");
    auto& shards = addShards(root, "shard-ice", "thaw");
    shards.node().at(kMiddleOfFighter);
    // The particle system is on the same node as the animation that addShards returns. Its area is
    // widened to the whole figure, so pieces come from all over the block and not from one point.
    auto& pieces = shards.get<ParticleSystem>();
    pieces.area = kFigureSize;
    pieces.size = {11, 22};

    // The first key keeps the ice still until half a second before the end. Counting i down puts
    // the rest in order of time, 0.05 seconds apart: 1.5 degrees at kEnd - 0.45, -1.5 at kEnd -
    // 0.4, and so on up to kEnd.
    std::vector<Keyframe<float>> shudder{{kEnd - 0.5f, 0}};
    for (int i = 9; i >= 0; --i)
        shudder.push_back({kEnd - 0.05f * static_cast<float>(i), i % 2 ? 1.5f : -1.5f});
    root.add<Animator>(
        AnimationClip()
            .scaleXY("Ice", {{0, {1.2f, 0.1f}}, {0.2f, {1, 1}, Ease::OutBack}})
            .rotation("Ice", shudder)
            .event(kEnd, [](Node& ice) { ice.child("Shards").get<BottleBreakAnimation>().PlayParticle(); }));
}

void buildShield(Node& root) {
    constexpr float kRadius = 53;
    root.tag = tags::kShield;
    auto& skin = root.add<CircleCollider>(kRadius);
    skin.offset = kMiddleOfFighter;
    skin.material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.friction = 0, .bounciness = 0.45f});
    root.add<ShieldController>();
    addSound(root, "shield");
    // Blocked arrows sound louder the faster they strike, from silence at 0 to full at 200. This
    // uses an audio source apart from that of the shield's own sound.
    addImpactSound(root, "arrow-blocked", {0, 200});
    kit::picture(root, "Bubble", "shield-bubble").at(kMiddleOfFighter);

    // Three dips to 0.3 warn that the shield is going, and then it fades out for good at 1.
    const Curve flicker{{0, 1},     {0.12f, 0.3f}, {0.24f, 1}, {0.36f, 0.3f},
                        {0.48f, 1}, {0.6f, 0.3f},  {0.72f, 1}, {1, 0}};
    // The bubble pops up, pulses for as long as "show" is true and flickers out once it is false.
    // The flag has to start as true, or the shield would fail as soon as it had risen.
    root.add<StateAnimator>()
        .state("rising", AnimationClip().scale("Bubble", {{0, 0.2f}, {0.25f, 1, Ease::OutBack}}))
        .state("up", AnimationClip(Wrap::PingPong).scale("Bubble", {{0, 1}, {0.6f, 1.04f, Ease::InOutSine}}))
        .state("failing", AnimationClip().opacity("Bubble", flicker))
        .after("rising", "up")
        .when("up", "failing", "show", false)
        .set("show", true);
}

void addSmoke(Node& explosion, float radius) {
    constexpr float kSeconds = 0.8f;
    Node& node = explosion.addChild("Smoke");
    // As long as the longest-lived puff, so none is cut off once the smoke has been released from
    // the explosion.
    node.add<ParticlesToWorldspace>().LifeTime = kSeconds;
    auto& smoke = addBurst(node, "smoke", 9);
    // Speed and size grow with the blast: a radius of 50 gives speeds of 100 to 200 and puffs of
    // 20 to 35. Drag soon slows them, and the negative gravity lets them rise.
    smoke.speed = {2 * radius, 4 * radius};
    smoke.drag = 4;
    smoke.gravity = -60;
    smoke.size = {radius * 0.4f, radius * 0.7f};
    smoke.lifetime = {kSeconds * 0.6f, kSeconds};
    smoke.sizeOverLife = {{0, 0}, {0.35f, 1, Ease::InQuad}, {1, 0, Ease::InQuad}};
    smoke.tints = {theme::kCream, theme::kMuted};
}

}  // namespace

void registerEffects() {
    resources().addTemplate(BloodController::kTemplate, buildBlood);
    resources().addTemplate(QuiverlingCharacter::kHeadshotTemplate, buildHeadshotTip);
    resources().addTemplate(QuiverlingCharacter::kHealthUpTemplate, buildHealthUp);
    resources().addTemplate(FreezeElement::kTemplate, buildFreeze);
    resources().addTemplate(ShieldController::kTemplate, buildShield);
}

ParticleSystem& addBurst(Node& node, Sprite sprite, int count) {
    auto& burst = node.add<ParticleSystem>(sprite);
    burst.duration = 0.1f;
    burst.bursts = {{0, count}};
    // Full size for the first 60% of a particle's life, then down to nothing.
    burst.sizeOverLife = {{0.6f, 1}, {1, 0}};
    return burst;
}

BottleBreakAnimation& addShards(Node& parent, Sprite sprite, AudioClip sound) {
    Node& node = parent.addChild("Shards");
    // Switched off before the sound and the particles are added, so that neither starts while the
    // parent is being built.
    node.setActive(false);
    addSound(node, sound);
    auto& shards = addBurst(node, sprite, 14);
    shards.speed = {50, 170};
    shards.size = {6, 12};
    shards.rotation = {0, 360};
    shards.spin = {-500, 500};
    shards.lifetime = {0.5f, 0.8f};
    shards.gravity = kGravity;
    return node.add<BottleBreakAnimation>();
}

Node& addExplosion(Node& parent, float radius) {
    constexpr float kFireRadius = 50, kRingRadius = 30, kEnd = ExplodeBehavior::kDuration;
    Node& node = parent.addChild("Explosion");
    node.setActive(false);
    addSound(node, "explosion");
    addSmoke(node, radius);
    kit::picture(node, "Ring", "ring");
    kit::picture(node, "Fire", "explosion");

    // The pictures are drawn with radii of 50 and 30, so these factors bring both to the wanted
    // radius. For a radius of 100 they are 2 and about 3.33. The fire reaches that size after 0.1
    // seconds, and the ring runs on to 1.6 times the radius.
    const float fire = radius / kFireRadius, ring = radius / kRingRadius;
    // The event at 0 releases the smoke at the very start, since it lasts longer than the fireball
    // and must not vanish with it.
    node.add<Animator>(
        AnimationClip()
            .scale("Fire", {{0, fire * 0.3f}, {0.1f, fire, Ease::OutBack}, {kEnd, fire * 1.1f}})
            .opacity("Fire", {{kEnd / 2, 1}, {kEnd, 0}})
            .scale("Ring", {{0, ring * 0.4f}, {kEnd, ring * 1.6f, Ease::OutCubic}})
            .opacity("Ring", {{0, 1}, {kEnd, 0}})
            .event(0, [](Node& root) { root.findBelow<ParticlesToWorldspace>()->ReleaseParticles(); }));
    return node;
}

void addSound(Node& node, AudioClip sound) {
    node.add<AudioSource>(sound).playOnCreate = true;
}

void addImpactSound(Node& node, AudioClip sound, Vec2 speeds) {
    auto& impact = node.add<CollisionSoundController>();
    impact.AudioSource = node.add<AudioSource>();
    impact.Clip = sound;
    impact.ImpactVelocityRange = speeds;
    // A missile that rattles against something sounds at most once in 0.2 seconds.
    impact.MinimumSoundPeriod = 0.2f;
}

void fadeAway(Node& node, float lifetime) {
    // With 2 seconds left the fade waits 1.7 and takes 0.3. With 0.2 left it starts at once and
    // takes 0.2. The lifetime must not be negative, which FighterLooks checks before it calls.
    const float duration = std::min(kFadeSeconds, lifetime);
    // An opacity group that the node already has is used again, so the fade does not stack a
    // second one.
    const auto setAlpha = [group = Ref(node.findOrAdd<OpacityGroup>())](float alpha) {
        group->alpha = alpha;
    };
    tween::number(node, 1, 0, setAlpha, {.duration = duration, .delay = lifetime - duration});
}

}  // namespace figure
