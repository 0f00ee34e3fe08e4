/*
 * Draws a figure by hanging strokes and pictures on the segment nodes of a finished skeleton, so
 * that they follow the bones. addBody comes first and gives limbs, fists and a plain head;
 * addCostume then lays a character's pieces over it. Pieces are found by name, as the character's
 * stem plus the piece, and apart from the head those without a sprite are left out. Depths sort
 * near limbs, far limbs and worn pieces, and colours on the far side are darkened with ink.
 */
#include "content/fighters/Costume.h"

#include "content/fighters/Face.h"
#include "content/kit/Labels.h"

namespace figure {
namespace {

constexpr float kInkWidth = 1.4f;
constexpr char kPlainKnockedOut[] = "plain-face-ko";
constexpr float kGiantThickness = 8;
constexpr float kFistRadius = 3.7f;
constexpr float kFarInk = 0.22f;
/// Costume pieces are drawn upright, and the spine's +x is up.
constexpr float kUprightOnSpine = -90;
/// In the space of the shoulder bone.
constexpr Vec2 kTopOfSpine{1, 0};

/// A line with round ends from the origin along +x.
RoundedBox& stroke(Node& parent, std::string name, float length, float thickness, Color color, Depth depth) {
    // The box is longer than the line by one thickness, so the centres of its round ends fall on 0
    // and `length`. A length of 20 and a thickness of 8 cover -4 to 24, and a length of 0 gives a
    // disc.
    Node& node = parent.addChild(std::move(name)).at({length / 2, 0}).sized({length + thickness, thickness});
    node.drawOrder = depth;
    auto& box = node.add<RoundedBox>(BoxStyle{theme::kWhite, theme::kWhite, kInfinity});
    box.color = color;
    return box;
}

bool catchesLight(Bone bone) {
    return bone == Bone::Pelvis || bone == Bone::BackBone || bone == Bone::LeftThigh ||
           bone == Bone::LeftShin;
}

// The ink is a second, wider stroke: a thickness of 8 gets ink 10.8 wide, which leaves a rim of
// 1.4 on each side. Near and far limbs share one ink depth, while their skins have separate ones.
Node& addLimb(Node& rig, const BoneShape& shape, float thickness, Color color) {
    Node& limb = rig.child(segmentPath(shape.bone)).addChild("Limb");
    stroke(limb, "Ink", shape.length, thickness + 2 * kInkWidth, theme::kInk, kInk);
    stroke(limb, "Skin", shape.length, thickness, color, shape.isFar() ? kFarLimb : kNearLimb).sprite =
        "stick";
    return limb;
}

/// A streak of light down the front of the limb, in two strokes that do not overlap at the joints.
void addHighlight(Node& rig, const BoneShape& shape) {
    constexpr float kWidth = 1.3f;
    // The spine points up, which puts its front on the side of -y. The legs point down, so theirs
    // is on +y.
    const float front = shape.bone == Bone::Pelvis || shape.bone == Bone::BackBone ? -0.9f : 0.9f;
    // Moved by half a width and shortened by a whole one, the streak runs exactly from 0 to the
    // bone's length, round ends included. Translucent strokes that overlapped would show a
    // brighter spot at the joint.
    Node& light = rig.child(segmentPath(shape.bone)).addChild("Light").at({kWidth / 2, front});
    stroke(light, "Streak", shape.length - kWidth, kWidth, theme::kWhite.withAlpha(0.25f), kHighlight);
}

// Strokes of no length are discs: ink of radius 4.35 under a fist of radius 3.05. Both have the
// same depth, and the ink is added first.
void addFist(Node& grip, Color color) {
    constexpr float kRim = 0.65f;
    stroke(grip, "FistInk", 0, 2 * (kFistRadius + kRim), theme::kInk, kHand);
    stroke(grip, "Fist", 0, 2 * (kFistRadius - kRim), color, kHand).sprite = "stickround";
}

Node& addPiece(Node& rig, Bone bone, const std::string& sprite, Vec2 at, float rotation, Depth depth) {
    Node& piece = kit::picture(rig.child(segmentPath(bone)), sprite, sprite).at(at);
    piece.setRotation(rotation);
    piece.drawOrder = depth;
    return piece;
}

Node& addHead(Node& rig, const std::string& sprite, const std::string& knockedOut) {
    Node& head = addPiece(rig, Bone::Head, sprite, kHeadCenter, kUprightOnSpine, kHead);
    // When it is created, Face switches off earlier siblings that have one too. Heads share the
    // head segment as parent, so a costume's head hides the plain one without removing it.
    head.add<Face>(knockedOut);
    return head;
}

/// A piece as large as a shield, which is therefore worn behind the weapon.
bool hidesWeapon(const std::string& piece) {
    // Existence is checked first, because many characters have no such piece and there would be
    // nothing to measure.
    return Sprite::exists(piece) && Sprite(piece).bounds().height() > 2 * kHeadRadius;
}

Color shadeOf(const BoneShape& shape, Color color) {
    return shape.isFar() ? farShade(color) : color;
}

}  // namespace

Color farShade(Color color) {
    return mix(color, theme::kInk, kFarInk);
}

std::vector<std::pair<Bone, Color>> colorsOf(const Character& character) {
    const Color far = farShade(character.color);
    // The order matters to whoever applies the colours in turn. The pelvis colours all that hangs
    // below it, and the far arm and thigh then darken their own branches; with the pelvis last
    // they would be painted over.
    return {{Bone::Pelvis, character.color}, {Bone::RightArm, far}, {Bone::RightThigh, far}};
}

std::vector<std::string> knockedOutFaces() {
    std::vector<std::string> faces{kPlainKnockedOut};
    for (const Character& character : characters()) faces.push_back(knockedOutFace(character));
    return faces;
}

std::string knockedOutFace(const Character& character) {
    return std::string(character.name) + "-head-ko";
}

void addBody(Node& rig, Color color) {
    for (const BoneShape& shape : boneShapes()) {
        // The head is a picture and the hand is only the bone that aims, so neither gets a limb.
        if (shape.bone == Bone::Head || shape.bone == Bone::Hand) continue;
        addLimb(rig, shape, kLimbThickness, shadeOf(shape, color));
        if (catchesLight(shape.bone)) addHighlight(rig, shape);
    }
    for (Bone wrist : {Bone::LeftWrist, Bone::RightWrist})
        addFist(rig.child(gripPath(wrist)), shadeOf(shapeOf(wrist), color));

    // Only the head's own picture is tinted. Face swaps the last image at or below its node, so
    // the features have to be the last picture added here: a knock-out then changes them and keeps
    // the coloured head.
    Node& head = addHead(rig, "plain-head", kPlainKnockedOut);
    head.get<Image>().color = color;
    kit::picture(head, "Face", "plain-face");
}

namespace {

constexpr const char* kBack = "back";
constexpr const char* kShoulder = "shoulder";
constexpr const char* kForearm = "forearm";
// These are the same pieces that addCostume wears. One that is added there but not here would be
// missing from costumePictures.
constexpr const char* kWornPieces[] = {kBack, kShoulder, kForearm};

}  // namespace

std::vector<std::string> costumePictures() {
    std::vector<std::string> pictures;
    for (const Character& character : characters().subspan(1)) {
        const std::string stem = std::string(character.name) + "-";
        // The head goes in without a check, so each character after the first needs a sprite for
        // it, while the other pieces are optional.
        pictures.push_back(stem + "head");
        for (const char* piece : kWornPieces) {
            if (Sprite::exists(stem + piece)) pictures.push_back(stem + piece);
        }
    }
    return pictures;
}

// The head comes first in the result, followed by the pieces that exist and, for a giant, the
// thick limbs. buildCharacter marks each of them as armour, so a new piece has to be in the list
// too.
std::vector<Node*> addCostume(Node& rig, const Character& character) {
    const std::string stem = std::string(character.name) + "-";
    std::vector<Node*> pieces{&addHead(rig, stem + "head", knockedOutFace(character))};
    const auto wear = [&](const char* piece, Bone bone, Vec2 at, float rotation, Depth depth) {
        if (Sprite::exists(stem + piece))
            pieces.push_back(&addPiece(rig, bone, stem + piece, at, rotation, depth));
    };
    // The forearm piece sits at the far end of the wrist bone, where the hand is.
    const Vec2 hand{shapeOf(Bone::LeftWrist).length, 0};
    wear(kBack, Bone::Shoulder, kTopOfSpine, kUprightOnSpine, kBehind);
    wear(kShoulder, Bone::Shoulder, kTopOfSpine, kUprightOnSpine, kChest);
    wear(kForearm, Bone::LeftWrist, hand, 0, hidesWeapon(stem + kForearm) ? kHead : kGauntlet);
    if (!character.giant) return pieces;

    wear(kForearm, Bone::RightWrist, hand, 0, kHand);
    // The thick limbs are added to the same segments as the plain ones, which stay in place. They
    // bring their own colours, darkened on the far side as in addBody.
    for (const BoneShape& shape : boneShapes()) {
        if (shape.bone != Bone::Head && shape.bone != Bone::Hand)
            pieces.push_back(&addLimb(rig, shape, kGiantThickness, shadeOf(shape, character.color)));
    }
    return pieces;
}

}  // namespace figure
