/*
 * Builds the solid scenery of the arena: the perches under the archers, the barrier between them
 * and the zones beyond the screen. A tower is a bare perch, while an isle also appears with a puff
 * and plunges when its holder's `onDie` fires, destroying the holder at the end. The barrier has
 * two animators, one that raises the whole node and one whose "Rotate" flag starts and stops the
 * `Windmill` on its logs.
 */
#include "content/arenas/Scenery.h"

#include "battle/Layers.h"
#include "battle/arena/DestroyEverythingController.h"
#include "battle/arena/MovableObject.h"
#include "battle/rig/StickmanUpdater.h"
#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"

namespace arena {
namespace {

constexpr float kTowerWidth = 84;
constexpr float kIsleWidth = 80;
constexpr float kSmallIsleWidth = 66;
constexpr float kTurfDepth = 16;

// An isle's end, in seconds after the death. It is gone before the next archer needs the room.
constexpr float kIsleTrembles = 0.55f;
constexpr float kIslePlunges = 0.9f;
constexpr float kIsleGone = 1.95f;

/// Low enough for most of the archers' level shots to clear it, and high enough to make the player lob.
constexpr Vec2 kBarrierPlace{0, -44};
constexpr Vec2 kBarrierSize{30, 146};
/// How deep its lower points stand in the isle beneath.
constexpr float kBarrierFooting = 9;
constexpr float kBarrierSecondsPerTurn = 7;

constexpr float kKillZoneGap = 150;
constexpr float kKillZoneDepth = 400;
constexpr float kKillZoneLength = 8000;

/// Keeps a perch from being solid while it travels, when it would rake through another fighter's ragdoll and
/// tear it. Its own fighter needs no ground until it dies, and then the perch stops.
class SolidAtRest : public Component {
    void fixedUpdate() override {
        // A perch with no mover above it counts as being at rest and stays solid.
        const auto* mover = node().findAbove<MovableObject>();
        get<Collider>().setEnabled(!mover || mover->isDoomed());
    }
};

Node& perch(StickmanUpdater& holder, Sprite sprite, float width) {
    Node& node = holder.node().addChild("Perch");
    kit::picture(node, "Picture", sprite);
    // The collider is centred on its node, so half the depth down puts its upper face at the
    // perch's own height.
    Node& turf = node.addChild("Turf").at({0, -kTurfDepth / 2});
    turf.layer = layers::kPerch;
    turf.add<BoxCollider>(Vec2{width, kTurfDepth});
    turf.add<SolidAtRest>();
    return node;
}

void puff(Node& parent, Vec2 area) {
    Node& node = parent.addChild("Puff");
    node.drawOrder = 1;
    auto& smoke = node.add<ParticleSystem>("smoke");
    smoke.bursts = {{0, 16}};
    smoke.area = area;
    smoke.speed = {20, 70};
    smoke.drag = 3;
    smoke.size = {24, 40};
    smoke.rotation = {0, 360};
    smoke.lifetime = {0.35f, 0.6f};
    smoke.sizeOverLife = {{0, 0.7f}, {0.25f, 1}, {1, 0, Ease::InQuad}};
}

AnimationClip isleAppearing() {
    AnimationClip clip(Wrap::Hold);
    clip.scale("Picture", {{0, 0.4f}, {0.3f, 1, Ease::OutBack}});
    return clip;
}

AnimationClip islePlunging() {
    constexpr float kTremor = 0.05f;
    constexpr float kFall = 460;
    std::vector<Keyframe<float>> tilt{{kIsleTrembles, 0}};
    // Adds a key every 0.05 seconds, at 2.5 and -2.5 degrees in turn, until the last has reached
    // `kIslePlunges`. The key after the loop then tips the isle to 24 degrees as it falls.
    for (float angle = 2.5f; tilt.back().time < kIslePlunges; angle = -angle)
        tilt.push_back({tilt.back().time + kTremor, angle});
    tilt.push_back({kIsleGone, 24, Ease::InQuad});

    AnimationClip clip(Wrap::Hold);
    // Its archer may die before it has grown to its size.
    clip.scale("Picture", {{0, 1}})
        .rotation("Picture", tilt)
        .position("Picture", {{kIslePlunges, {0, 0}}, {kIsleGone, {0, -kFall}, Ease::InQuad}})
        .active("Turf", {{0, true}, {kIslePlunges, false}})
        .event(kIsleGone, [](Node& perch) { perch.parent()->destroy(); });
    return clip;
}

/// Turns its node while `turning`, and afterwards on until it is upright again.
class Windmill : public Component {
public:
    bool turning = false;

private:
    void fixedUpdate() override {
        constexpr float kStep = 360 / kBarrierSecondsPerTurn * GameTime::kFixedStep;
        constexpr float kHalfTurn = 180;
        // The exact comparison with 0 works because the step below is cut off at the half turn
        // itself.
        if (!turning && std::fmod(node().rotation(), kHalfTurn) == 0) return;
        // The next multiple of 180 above the present angle: 180 from 170, but 360 from 180, so a
        // turning mill does not stick there. Upside down counts as upright.
        const float upright = (std::floor(node().rotation() / kHalfTurn) + 1) * kHalfTurn;
        node().setRotation(std::fmod(std::min(node().rotation() + kStep, upright), 360.f));
    }
};

AnimationClip barrierTurning(bool turning) {
    // The track carries numbers, so the flag travels as 1 or 0 and is turned back into a bool
    // here.
    const auto setTurning = [](Node& logs, float value) { logs.get<Windmill>().turning = value > 0; };
    AnimationClip clip(Wrap::Hold);
    clip.value("Logs", "turning", setTurning, {{0, turning ? 1.f : 0.f}});
    return clip;
}

AnimationClip barrierRising() {
    AnimationClip clip;
    clip.offset("", {{0, {0, -280}}, {0.9f, {0, 0}, Ease::OutBack}});
    return clip;
}

void killZone(Node& parent, Vec2 edge, Vec2 outward, Vec2 size) {
    // The centre lies 150 + 400 / 2 = 350 beyond the edge, so the zone's near side starts 150
    // outside the screen.
    Node& zone = parent.addChild("KillZone").pinned(edge, outward * (kKillZoneGap + kKillZoneDepth / 2));
    zone.layer = layers::kScenery;
    zone.add<BoxCollider>(size).isTrigger = true;
    zone.add<DestroyEverythingController>();
}

}  // namespace

void tower(StickmanUpdater& holder) {
    perch(holder, "tower", kTowerWidth);
}

void isle(StickmanUpdater& holder) {
    Node& node = perch(holder, "isle", kIsleWidth);
    puff(node.addChild("Arrival").at({0, 30}), {50, 90});
    auto& animator = node.add<StateAnimator>()
                         .state("appearing", isleAppearing())
                         .state("plunging", islePlunging())
                         .onTrigger("appearing", "plunging", "plunge");
    holder.onDie.wire(animator, &StateAnimator::trigger, "plunge");
}

Node& barrier(Node& world) {
    Node& node = world.addChild("Barrier").at(kBarrierPlace);
    // The rise and its sound are set up on this node, which waits inactive until the match wants
    // the barrier.
    node.setActive(false);
    node.layer = layers::kScenery;

    Node& logs = kit::picture(node, "Logs", "barrier");
    logs.add<CapsuleCollider>(kBarrierSize, CapsuleCollider::Direction::Vertical);
    logs.add<Windmill>();
    // The logs' lower end is at -73 and the isle is put at 9 - 73 = -64, which sinks them by
    // `kBarrierFooting`. As a sibling of the logs, the isle does not turn with them.
    Node& base = kit::picture(node, "Isle", "isle-small").at({0, kBarrierFooting - kBarrierSize.y / 2});
    base.add<BoxCollider>(Vec2{kSmallIsleWidth, kTurfDepth}).offset = {0, -kTurfDepth / 2};

    node.add<Animator>(barrierRising());
    node.add<AudioSource>("swipe").playOnCreate = true;
    node.add<StateAnimator>()
        .state("resting", barrierTurning(false))
        .state("turning", barrierTurning(true))
        .when("resting", "turning", "Rotate", true)
        .when("turning", "resting", "Rotate", false);
    return node;
}

void killZones(Node& world) {
    // The depth always points away from the screen, so the side zones have it as their width and
    // the bottom one as its height. The length of 8000 makes them overlap at the lower corners.
    killZone(world, anchor::kLeft, {-1, 0}, {kKillZoneDepth, kKillZoneLength});
    killZone(world, anchor::kRight, {1, 0}, {kKillZoneDepth, kKillZoneLength});
    killZone(world, anchor::kBottom, {0, -1}, {kKillZoneLength, kKillZoneDepth});
}

}  // namespace arena
