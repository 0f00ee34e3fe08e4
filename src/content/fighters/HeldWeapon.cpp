/*
 * Hangs a weapon below the grips of a rig, either as a mere picture or ready to shoot. Both ways
 * start from `addGear`, which builds the nodes for the kind of handling and tells where the
 * missile sits. A working weapon then gets one set of missile points for plain shots and one for
 * super shots, all at that seat. Its fall at death is prepared here too but left dormant: the body
 * is not simulated and the breakout is disabled until something outside wakes them.
 */
#include "content/fighters/HeldWeapon.h"

#include "battle/Layers.h"
#include "battle/rig/ObjectBreakout.h"
#include "battle/weapons/LineDrawer.h"
#include "battle/weapons/WeaponParts.h"
#include "content/fighters/Effects.h"
#include "content/fighters/FigurePose.h"
#include "content/fighters/Missiles.h"
#include "content/kit/Surfaces.h"
#include "engine/physics/Collider.h"

namespace figure {
namespace {

// The nock rests at the same x, -10, so the undrawn string is a straight line between the tips.
constexpr Vec2 kBowTip{-kBraceHeight, 24.3f};
/// Degrees between the missiles of one shot: in flight, and fanned out in the hand.
constexpr float kSpread = 2.5f;
constexpr float kFanOnString = 7;
constexpr float kFanInHand = 28;
constexpr float kSecondsOnGround = 1.1f;

/// What a weapon is made of.
struct Gear {
    /// The top node in each hand that holds something; the first is in the near one.
    std::vector<Node*> tops;
    /// Where the missile is held.
    Node* seat;
};

Node& addTop(Node& rig, Bone wrist) {
    Node& top = rig.child(gripPath(wrist)).addChild("Weapon");
    top.drawOrder = kWeapon;
    return top;
}

// The string is drawn twice, a wide dark strand and a thin light one, which together look
// outlined. Both follow the nock, so moving that one node bends the whole string.
void addString(Node& bow, Node& stave, Node& nock) {
    Node& upper = stave.addChild("UpperTip").at(kBowTip);
    Node& lower = stave.addChild("LowerTip").at({kBowTip.x, -kBowTip.y});
    for (const auto& [color, width] : {std::pair(theme::kInk, 1.7f), std::pair(theme::kCream, 0.65f)}) {
        Node& strand = bow.addChild("String");
        // Taking the stave's present index puts a strand just before it. The first strand goes to
        // 0 and moves the stave to 1; the second goes to 1, between the two.
        strand.setSiblingIndex(stave.siblingIndex());
        for (const char* half : {"Upper", "Lower"})
            kit::box(strand, half, {theme::kWhite}).pivoted(anchor::kLeft).sized({0, width});
        auto& line = strand.add<LineDrawer>();
        line.point1 = upper;
        line.point2 = lower;
        line.center = nock;
        line.LineColor = color;
    }
}

Gear addGear(Node& rig, Handling handling) {
    Node& top = addTop(rig, Bone::LeftWrist);
    if (handling == Handling::Bow) {
        Node& stave = kit::picture(top, "Stave", "held-bow");
        Node& nock = top.addChild("Nock").at({-kBraceHeight, 0});
        addString(top, stave, nock);
        return {{&top}, &nock};
    }
    // The racket is the one weapon with something in both hands: the near one strikes and the far
    // one holds the ball, so the seat is in the far hand.
    if (handling == Handling::Racket) {
        kit::picture(top, "Racket", "held-racket");
        Node& ballHand = addTop(rig, Bone::RightWrist);
        return {{&top, &ballHand}, &ballHand.addChild("Palm").at({4, 5})};
    }
    // A thrown weapon is its own missile, so the seat is the top node itself.
    return {{&top}, &top};
}

/// A missile, turned about the hand that holds it, on a node at its centre.
Node& addMissile(Node& seat, const Missile& missile, bool super, float fan) {
    // Turning the offset along with the node keeps the grip in the hand. With the centre 10 ahead
    // of the grip and a fan of 90, the node goes to {0, 10}, and its own turn brings the grip back
    // to the seat.
    Node& node = seat.addChild("Missile").at((missile.center - missile.grip).rotated(fan));
    node.setRotation(fan);
    if (super) addSuperGlow(node);
    if (!missile.sprite.empty()) addMissilePicture(node, missile, super);
    return node;
}

void addArrowPoints(Node& seat, const Weapon& weapon, bool super) {
    const int count = super ? weapon.powerUp.missiles : 1;
    const float fan = weapon.handling == Handling::Bow ? kFanOnString : kFanInHand;
    for (int i = 0; i < count; ++i) {
        // Centres the fan on the aim: three missiles get places -1, 0 and 1, two get -0.5 and 0.5.
        // On a bow, three are held 7 degrees apart but leave 2.5 degrees apart.
        const float place = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        Node& node = addMissile(seat, weapon.missile, super, place * fan);
        // The plain point starts active and the super ones inactive, so that they don't show
        // together.
        node.setActive(!super);
        node.add<WeaponIdentifier>(super ? WeaponIdentifier::kSuper : WeaponIdentifier::kPlain);
        auto& point = node.add<WeaponGenerator>();
        point.arrowPrefab = missileTemplate(weapon, super);
        point.angleOffset = place * kSpread;
    }
}

void letGo(Node& weapon) {
    for (LineDrawer* strand : weapon.findAllBelow<LineDrawer>()) strand->reset();
    // The nock is the bow's seat, so this hides the missiles on it as well. Other weapons have no
    // such child.
    if (Node* nock = weapon.findChild("Nock")) nock->setActive(false);
    weapon.layer = layers::kProp;
    fadeAway(weapon, kSecondsOnGround);
}

void dropAtDeath(Node& top, const Weapon& weapon) {
    const Missile& missile = weapon.missile;
    if (weapon.handling == Handling::Bow) {
        // Covers the bow from the string to the grip: 10 wide and 48.6 high, centred 5 behind the
        // grip.
        top.add<BoxCollider>(Vec2{kBraceHeight, 2 * kBowTip.y}).offset = {-kBraceHeight / 2, 0};
    } else {
        top.add<CapsuleCollider>(missile.size()).offset = missile.center - missile.grip;
    }
    auto& body = top.add<RigidBody>(BodyType::Static);
    body.simulated = false;
    body.angularVelocity = 240;

    auto& breakout = top.add<ObjectBreakout>();
    breakout.setEnabled(false);
    breakout.destroytime = kSecondsOnGround;
    breakout.breakForceMin = {-20, 90};
    breakout.breakForceMax = {30, 150};
    breakout.onBreakOut.wire(top, letGo);
}

}  // namespace

Node& hold(Node& rig, const Weapon& weapon) {
    return addMissile(*addGear(rig, weapon.handling).seat, weapon.missile, false, 0);
}

void arm(Node& rig, const Weapon& weapon) {
    const Gear gear = addGear(rig, weapon.handling);
    for (bool super : {false, true}) addArrowPoints(*gear.seat, weapon, super);
    for (Node* top : gear.tops) top->add<WeaponRegister>();
    // Each top is registered, but just the near hand's is set up to drop.
    dropAtDeath(*gear.tops.front(), weapon);
}

}  // namespace figure
