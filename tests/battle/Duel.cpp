/*
 * Builds in code what a battle test needs: fighters with jointed bodies, weapons and clips,
 * arrows, effects, and a stage with a floor. The constructor registers these as templates under
 * the names that the game looks up, then loads a scene whose builder sets `stage`. After that a
 * fighter comes in two steps: `holder` makes an inactive place that a test may still adjust, and
 * `enter` activates it and returns the fighter. `arrowAt` and `shootAt` then provide loose arrows
 * and complete shots.
 */
#include "battle/Duel.h"

#include "battle/Tags.h"
#include "battle/fighter/BloodController.h"
#include "battle/fighter/FreezeElement.h"
#include "battle/fighter/ShieldController.h"
#include "battle/items/CoinTakeController.h"
#include "battle/rig/StickmanArmorUpdate.h"
#include "battle/rig/StickmanColorChange.h"
#include "battle/rig/StickmanStartGenerator.h"
#include "battle/skills/StickmanSkillInformation.h"
#include "battle/weapons/BowGuideController.h"
#include "battle/weapons/WeaponParts.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/WeaponPref.h"
#include "core/scene/SceneManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"

namespace {

using Controller = QuiverlingController;

/// Where each bone starts and ends, facing right.
constexpr std::pair<Vec2, Vec2> kStance[] = {
    {{0, 38}, {0, 46}}, {{0, 46}, {0, 55}},  {{0, 55}, {0, 63}},   {{0, 63}, {0, 68}},   {{0, 68}, {0, 80}},
    {{0, 63}, {1, 62}}, {{1, 62}, {14, 63}}, {{14, 63}, {27, 64}}, {{1, 62}, {-11, 65}}, {{-11, 65}, {2, 66}},
    {{0, 38}, {7, 21}}, {{7, 21}, {9, 3}},   {{0, 38}, {-5, 21}},  {{-5, 21}, {-11, 3}},
};

void addBone(Node& rig, const bones::Entry& entry) {
    // The bone's value is the index into `kStance`, so the rows must keep the order of the bones,
    // with one row for each.
    const auto [from, to] = kStance[entry.bone];
    // A bone hangs from its parent's segment, so `bones::kAll` has to list parents before their
    // children.
    Node& bone = rig.child(entry.parent ? bones::segmentPath(*entry.parent) : "").addChild(entry.name);
    // The stance holds absolute points, so position and rotation are set in world terms after the
    // bone is attached. A bone from (0, 38) to (0, 46) gets 90 degrees and a segment 8 long.
    bone.setWorldPosition(from);
    bone.setWorldRotation((to - from).angle());
    auto& body = bone.add<RigidBody>();
    body.mass = 0.2f;
    body.inertia = 13;
    body.angularDamping = 2;
    if (entry.parent) {
        auto& hinge = bone.add<HingeJoint>();
        // The joint connects to the parent bone itself, which carries the body, and not to the
        // segment that this bone hangs from. The first bone has no parent and so no hinge.
        hinge.connectedBody = rig.child(bones::path(*entry.parent)).get<RigidBody>();
        hinge.useLimits = true;
        hinge.limits = {-30, 60};
    }
    // Pivoted at its left end, the segment starts at the joint and runs along the bone's own x
    // axis to the far end.
    bone.addChild(bones::kSegment).pivoted(anchor::kLeft).sized({distance(from, to), 6}).add<Image>("stick");
}

void addPoint(Node& variant, float angleOffset) {
    // The point lies 30 ahead of the grip. "Arrow" and "Dot" are looked up while a fighter is
    // being built, so both templates must be registered before the first fighter is made.
    auto& point = variant.addChild("Point").at({30, 0}).add<WeaponGenerator>();
    point.arrowPrefab = resources().loadTemplate("Arrow");
    point.angleOffset = angleOffset;
}

/// One arrow, or two as the super variant.
void addWeapon(Node& rig, const std::string& name) {
    Node& hand = rig.child(bones::segmentPath(bones::Hand));
    Node& weapon = hand.addChild(name);
    // The hand's segment is tilted with the arm; this levels the weapon, and its points with it.
    weapon.setWorldRotation(0);
    weapon.add<WeaponRegister>();
    addPoint(weapon.addChild("Plain").add<WeaponIdentifier>().node(), 0);
    Node& twin = weapon.addChild("Super").add<WeaponIdentifier>(WeaponIdentifier::kSuper).node();
    addPoint(twin, 0);
    // The twin arrows leave from the same spot, half a degree apart.
    addPoint(twin, 0.5f);
    hand.addChild("Prop").add<WeaponRegister>(WeaponRegister::kSpecial);

    auto& guide = weapon.addChild("Guide").add<BowGuideController>();
    guide.dotPrefab = resources().loadTemplate("Dot");
    guide.numberOfDot = 5;
    guide.hide();
}

void addClips(Animator& anim, float shotSeconds) {
    for (const char* name :
         {Controller::bowingState, Controller::pullingState, Controller::beHitState,
          Controller::walkToWardState, Controller::walkBackWardState, Controller::walkStopState}) {
        anim.addClip(name, AnimationClip().lasting(1));
    }
    // The length of the shot is the one that differs between fighters: the lancer's takes three
    // times as long as the others'.
    anim.addClip(Controller::shotState, AnimationClip().lasting(shotSeconds));
    anim.addClip(Controller::idleState, AnimationClip(Wrap::Loop).lasting(1));
    anim.defaultClip = Controller::idleState;
}

void buildFighter(Node& root, const std::string& weapon, float shotSeconds) {
    root.layer = layers::kProp;
    // The name matches the head bone, which is what makes a hit there a headshot with triple
    // damage.
    root.pivoted(anchor::kBottom).sized({30, 85}).add<QuiverlingCharacter>().x2DamageName = {"Head_HHH"};
    root.addChild("Health").add<HealthController>().node().addChild("Top");
    Node& rig = root.addChild(bones::kRigRoot).pivoted(anchor::kBottom).sized({30, 85});
    // The bones come first, since `addWeapon` looks up the hand among them.
    for (const bones::Entry& entry : bones::kAll) addBone(rig, entry);
    addWeapon(rig, weapon);
    addClips(rig.add<Animator>(), shotSeconds);
    rig.add<StickmanStartGenerator>();
    rig.add<Controller>().destroyDelay = -1;
}

void buildArrow(Node& root, float damage) {
    // The pivot is the right end, so an arrow's position is its tip. The rectangle then runs from
    // x = -44 to 0, and the collider has to be shifted to its centre at -22 to cover the shaft.
    root.pivoted(anchor::kRight).sized({44, 2});
    auto& body = root.add<RigidBody>();
    body.bullet = true;
    body.mass = 0.2f;
    body.inertia = 10;
    body.angularDamping = 40;
    body.gravityScale = 0.4f;
    root.add<BoxCollider>(root.size()).offset = root.rect().center();
    auto& arrow = root.add<ArrowController>();
    arrow.damage = damage;
    // Tests of how long an arrow lasts count on these 4 s.
    arrow.destroyDelay = 4;
}

void addEffects() {
    resources().addAsset<PhysicsMaterial>(
        "Stickman", [] { return std::make_shared<PhysicsMaterial>(PhysicsMaterial{.friction = 0.6f}); });
    resources().addTemplate("Dot", [](Node& root) { root.add<Image>(); });
    resources().addTemplate("HeadshotTip", [](Node&) {});
    resources().addTemplate("HealthUpAnimation", [](Node&) {});
    resources().addTemplate("freeze", [](Node& root) { root.at({4, 0}).add<FreezeElement>(); });
    resources().addTemplate("Blood", [](Node& root) {
        root.add<BloodController>();
        // Differs from `kArrowDamage` on purpose of the check in the blood test, which expects the
        // hit to replace it.
        root.addChild("BloodParticleSystem").add<ParticleSystem>().rate = 70;
    });
    resources().addTemplate("shield", [](Node& root) {
        root.tag = tags::kShield;
        // The circle reaches from y = -13 to 97, so it encloses a fighter 85 high whose feet are
        // at 0.
        root.add<CircleCollider>(55).offset = {0, 42};
        root.add<ShieldController>();
    });
    resources().addTemplate("CoinTake", [](Node& root) {
        root.add<CoinTakeController>();
        root.addChild("number").add<Text>();
    });
}

std::string characterTemplate(int index) {
    // The index has to lie within the list of armors, as it is not checked here.
    return ShopArmorList::armors()[index].getPrefabResourcesName();
}

}  // namespace

Duel::Duel(const char* scene) {
    layers::configure(physics());
    addEffects();
    resources().addTemplate("Arrow", [](Node& root) { buildArrow(root, kArrowDamage); });
    const auto plain = [](Node& root) { buildFighter(root, "Bow", kShotSeconds); };
    resources().addTemplate(WeaponPref::weapons()[0].resourceName, plain);
    resources().addTemplate(characterTemplate(0), plain);
    // `plain` is captured by value because the builder can run after the constructor has returned,
    // when the local is gone.
    resources().addTemplate(characterTemplate(kPoser), [plain](Node& root) {
        // The ordinary fighter is built first, since the lines after it look up its health and
        // bones. Everything added here sets the poser apart, such as 110 health, recoloured bones
        // and a skill.
        plain(root);
        root.get<QuiverlingCharacter>().health().maximumHealth = 110;
        Node& rig = root.child(bones::kRigRoot);
        rig.child(bones::path(bones::Pelvis)).add<StickmanColorChange>(Color::hex(0xFF0000));
        rig.child(bones::path(bones::LeftShin)).add<StickmanColorChange>(Color::clear());
        rig.child(bones::segmentPath(bones::Head)).addChild("Hat").add<ArmorUpdateRegister>();
        rig.addChild("Cape").add<ArmorUpdateRegister>();
        auto& skill = root.add<StickmanSkillInformation>();
        skill.SkillLoadingTime = kChargeSeconds;
        skill.SkillApplyTime = 0.25f;
        skill.SkillClip = AnimationClip().lasting(0.5f);
    });
    resources().addTemplate(characterTemplate(kLancer), [](Node& root) {
        buildFighter(root, "Lance", 3 * kShotSeconds);
        root.add<StickmanSkillInformation>().SkillLoadingTime = kChargeSeconds;
    });

    world().addScene(scene, [this](Node& root) {
        // `stage` is set while the scene loads, so the helpers below work only after `loadScene`.
        // The floor is 100 high and centred at y = -50, which puts its top at y = 0, where the
        // fighters' feet are.
        stage = root.addChild("Stage").add<Canvas>().node();
        stage->addChild("Floor").at({0, -50}).add<BoxCollider>(Vec2{4000, 100}).node().layer = layers::kPerch;
    });
    world().loadScene(scene);
    frames();
}

StickmanUpdater& Duel::holder(Vec2 feet, bool firstSide) {
    Node& place = stage->addChild("Holder").at(feet);
    // Inactive until `enter()`, so that the settings here and any that the caller adds are in
    // place before the holder starts.
    place.setActive(false);
    auto& holder = place.add<StickmanUpdater>();
    holder.stickmanName = WeaponPref::weapons()[0].resourceName;
    // The first side looks right and the second left; one flag sets both so that they agree.
    holder.normalType = holder.watchRight = firstSide;
    return holder;
}

QuiverlingCharacter& Duel::enter(StickmanUpdater& holder) {
    holder.node().setActive(true);
    // The frames give the holder time to make its fighter, which is dereferenced straight after.
    frames();
    return *holder.stickman;
}

QuiverlingCharacter& Duel::dressedAs(int character, Vec2 feet) {
    // The choice of armor is a stored setting that the holder picks up on entering, so it is set
    // first. It is the left player's setting, hence the first side.
    ShopArmorList::TwoPlayerArmorLeft.setValue(character);
    StickmanUpdater& place = holder(feet, true);
    place.TrialArmorLeft = true;
    return enter(place);
}

ArrowController& Duel::arrowAt(Vec2 tip, float rotation) {
    // The arrow is only placed here; the caller still has to launch it.
    Node& arrow = instantiate("Arrow", stage).at(tip);
    arrow.layer = layers::kArrowA;
    arrow.setRotation(rotation);
    return arrow.get<ArrowController>();
}

std::vector<ArrowController*> Duel::flyingArrows() const {
    std::vector<ArrowController*> arrows = world().findAll<ArrowController>();
    // Arrows that have stuck are no longer `simulating`, so they drop out of the list.
    std::erase_if(
        arrows, [](const auto* arrow) { return arrow->status != ArrowController::ArrowStatus::simulating; });
    return arrows;
}

void Duel::shootAt(QuiverlingCharacter& shooter, Vec2 target) {
    // 174 is 180 - 6, the same slight upward aim mirrored for a fighter who faces left.
    shooter.archer()->shot(400, shooter.facesLeft() ? 174 : 6, target);
    // At speed 400 the usual 200 units take about half a second, so callers can check the hit at
    // once. Tests with timed effects must count this wait: two shots take 1.8 s.
    wait(0.9f);
}
