#include "content/arenas/Airdrops.h"

#include "battle/Layers.h"
#include "battle/items/HealthItemController.h"
#include "battle/items/ItemSpawnController.h"
#include "battle/items/SuperArrowItem.h"
#include "battle/weapons/BoomController.h"
#include "content/fighters/Effects.h"
#include "content/kit/Labels.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"

namespace arena {
namespace {

constexpr float kPickupSpeed = 42;
/// Fast enough for a shield that is raised as the bomb appears to last until it lands, also on a tall screen.
constexpr float kBombSpeed = 75;
constexpr float kBlastRadius = 72;

/// From the load up to the top of the canopy; the origin is the middle of the load.
constexpr Rect kOutline{{-27, -13}, {27, 62}};
constexpr Vec2 kPickupTarget{44, 75};
/// Narrower, so that it is the bomb that lands and not its canopy.
constexpr Vec2 kBombTarget{24, 75};

/// Where along the top of the screen, for a player on the left, and how often.
struct Schedule {
    float left;
    float right;
    float first = -1;
    float shortest = 0;
    float longest = 0;
};
/// Between the two sides, where either can shoot them.
constexpr Schedule kPickups{-150, 150, 9, 14, 24};
constexpr Schedule kVideos{kPickups.left, kPickups.right};
/// About one in eight comes down on the player, and one in three on the archers' ground.
constexpr Schedule kBombs{-310, 345, 26, 22, 38};

/// Makes the root a trigger that sinks at a steady speed. Returns what sways, with the canopy on it.
Node& parachute(Node& root, float speed, Vec2 target) {
    constexpr float kSway = 8;
    root.layer = layers::kPickup;
    root.sized(kOutline.size()).pivoted({0.5f, -kOutline.min.y / kOutline.height()});
    root.add<RigidBody>(BodyType::Kinematic).velocity = {0, -speed};
    auto& trigger = root.add<BoxCollider>(target);
    trigger.offset = kOutline.center();
    trigger.isTrigger = true;

    Node& swing = root.addChild("Parachute");
    kit::picture(swing, "Canopy", "parachute").at({0, 10});
    swing.add<Animator>(
        AnimationClip(Wrap::PingPong).rotation("", {{0, -kSway}, {1.1f, kSway, Ease::InOutSine}}));
    return swing;
}

/// Leaves the child "Shards" behind when the pickup was taken, which switches its collider off.
class BurstWhenTaken : public Component {
    void whenDestroyed() override {
        const auto* trigger = find<Collider>();
        if (trigger && !trigger->isEnabled())
            node().child("Shards").get<BottleBreakAnimation>().PlayParticle();
    }
};

void addBurst(Node& root, Sprite icon) {
    Node& burst = figure::addShards(root, "star", "pickup").node();
    auto& stars = burst.get<ParticleSystem>();
    stars.tints = {kit::Primary.top, theme::kCream, kit::Alert.top};
    stars.size = {9, 16};
    stars.gravity = 160;
    kit::picture(burst, "Icon", icon);
    burst.add<Animator>(AnimationClip()
                            .scale("Icon", {{0, 0.56f}, {0.25f, 1.3f, Ease::OutBack}})
                            .opacity("Icon", {{0.35f, 1}, {0.6f, 0}}));
    root.add<BurstWhenTaken>();
}

template <class... Rules>
void addPickup(const char* name, const char* icon) {
    resources().addTemplate(name, [icon](Node& root) {
        Node& swing = parachute(root, kPickupSpeed, kPickupTarget);
        kit::picture(swing, "Crate", "crate", 1.15f);
        kit::picture(swing, "Icon", icon, 0.64f);
        addBurst(root, icon);
        (root.add<Rules>(), ...);
    });
}

void addFuse(Node& bomb) {
    auto& sparks = bomb.addChild("Smoke").at({14, 16}).add<ParticleSystem>("sparkle");
    sparks.looping = true;
    sparks.rate = 28;
    sparks.speed = {25, 60};
    sparks.lifetime = {0.2f, 0.4f};
    sparks.size = {6, 11};
    sparks.sizeOverLife = {{0, 1}, {1, 0}};
    sparks.tints = {kit::Primary.top, kit::Primary.bottom, kit::Alert.bottom};
}

/// A throbbing red glow behind the bomb, which is dark and would be easy to miss.
void addWarning(Node& parent) {
    const auto glow = kit::picture(parent, "Warning", "glow");
    glow->color = kit::Alert.bottom;
    glow.node().drawOrder = -1;
    glow.node().add<Animator>(
        AnimationClip(Wrap::PingPong).scale("", {{0, 0.9f}, {0.3f, 1.5f, Ease::InOutSine}}), TimeBase::Real);
}

void buildBomb(Node& root) {
    Node& swing = parachute(root, kBombSpeed, kBombTarget);
    // The canopy of a bomb is dark, to tell it from a pickup at a glance.
    swing.child("Canopy").get<Image>().color = Color::hex(0x8A7CB8);
    root.add<Image>("bomb", Image::Fit::Natural);
    root.add<DrawGroup>();
    addWarning(swing);
    addFuse(root);

    Node& fireball = figure::addExplosion(root, kBlastRadius);
    fireball.name = "Image";
    fireball.get<AudioSource>().setEnabled(false);
    kit::picture(root, "Exploder", "glow", 3).hidden();

    auto& bomb = root.add<BoomController>();
    bomb.affectArea = root.addChild("Blast").add<CircleCollider>(kBlastRadius);
    bomb.affectArea->setEnabled(false);
    bomb.freeExplode = "explosion";
    bomb.damageExplode = "explosion-hit";
    bomb.onExplode.wire(root, [](Node& node) {
        node.get<RigidBody>().simulated = false;
        node.child("Parachute").setActive(false);
    });
}

ItemSpawnController& addSpawner(Node& world, std::string name, const Schedule& schedule, Side playerSide,
                                std::initializer_list<const char*> templates) {
    const Vec2 middle = onSide(playerSide, {(schedule.left + schedule.right) / 2, 0});
    Node& edge = world.addChild(std::move(name)).pinned(anchor::kTop, middle);
    auto& spawner = edge.sized({schedule.right - schedule.left, 0}).add<ItemSpawnController>();
    spawner.delayFirst = schedule.first;
    spawner.delayRangeMin = schedule.shortest;
    spawner.delayRangeMax = schedule.longest;
    for (const char* item : templates) spawner.items.emplace_back(resources().loadTemplate(item));
    return spawner;
}

}  // namespace

void registerAirdrops() {
    addPickup<HealthItemController>(drops::kHealth, "icon-health");
    addPickup<SuperArrowItem>(drops::kSuperArrow, "icon-super");
    addPickup(drops::kShield, "icon-shield");
    addPickup(drops::kFreeze, "icon-freeze");
    addPickup(drops::kVideo, "icon-video");
    resources().addTemplate(drops::kBomb, buildBomb);
}

ItemSpawnController& airdrops(Node& world, Side playerSide) {
    addSpawner(world, "Pickups", kPickups, playerSide,
               {drops::kHealth, drops::kSuperArrow, drops::kShield, drops::kFreeze});
    addSpawner(world, "Bombs", kBombs, playerSide, {drops::kBomb});
    return addSpawner(world, "Videos", kVideos, playerSide, {drops::kVideo});
}

}  // namespace arena
