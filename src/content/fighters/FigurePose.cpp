/*
 * Turns poses into animation clips. A pose gives angles as they are easiest to think of, such as a
 * limb's direction and its bend, and TrackWriter converts them into the rotation of each bone
 * against its parent. poseClip writes tracks just for the parts asked for, and applyPose plays a
 * clip of one key, so still and moving figures share the same arithmetic. reach works the other
 * way, from the point where a limb should end to its angles.
 */
#include "content/fighters/FigurePose.h"

#include "engine/animation/ClipPlayer.h"

namespace figure {
namespace {

constexpr int kSamples = 24;
/// The spine points up, and what hangs on it is measured from the horizon.
constexpr float kUpright = 90;
/// How much a bow's stave deepens and shortens for each unit of draw.
constexpr Vec2 kFlex{0.012f, -0.004f};

/// Turns pose keys into the tracks of one clip.
class TrackWriter {
public:
    // Both are kept by reference, so the keys and the clip have to outlive the writer.
    TrackWriter(const PoseKeys& keys, AnimationClip& clip) : keys_(keys), clip_(clip) {}

    void arms() {
        turn(Bone::BackBone, [](auto& pose) { return pose.lean; });
        limb(Bone::LeftArm, Bone::LeftWrist, &FigurePose::nearArm, 0);
        limb(Bone::RightArm, Bone::RightWrist, &FigurePose::farArm, 0);

        const std::string grip = gripPath(Bone::LeftWrist);
        // The weapon's angle is given in the same frame as the arm's, so the turns of both arm
        // bones are taken off. A weapon at 0 on an arm at -30 with a bend of 40 needs -10.
        clip_.rotation(grip, keysOf([](auto& pose) {
                           return pose.weapon - pose.nearArm.direction - pose.nearArm.bend;
                       }));
        // The string rests at the brace height behind the grip and moves back by the draw.
        clip_.position(grip + "/" + kNockPath, keysOf([](auto& pose) {
                           return Vec2{-kBraceHeight - pose.draw, 0};
                       }));
        // A draw of 10 scales the stave to 1.12 in depth and 0.96 in length.
        clip_.scaleXY(grip + "/" + kStavePath, keysOf([](auto& pose) {
                          return Vec2{1, 1} + kFlex * pose.draw;
                      }));
    }

    void aim() {
        turn(Bone::Shoulder, [](auto& pose) { return pose.chest; });
        // The neck takes the head out of the way, and the head turns part of that back to keep the eyes on
        // the aim.
        turn(Bone::Neck, [](auto& pose) { return pose.head * 1.3f; });
        // The two turns add up to pose.head: for 20 the neck turns 26 and the head -6.
        turn(Bone::Head, [](auto& pose) { return pose.head * -0.3f; });
        // Takes off what the spine and the chest have already turned. An aim of 10 with the chest
        // at 5 gives -85, and 90 + 5 - 85 is 10 again.
        turn(Bone::Hand, [](auto& pose) { return pose.aim - pose.chest - kUpright; });
    }

    void breath() {
        // A position track replaces the bone's place, so the breath is added to the joint where
        // the shoulder rests.
        clip_.position(bones::path(Bone::Shoulder), keysOf([](auto& pose) {
                           return shapeOf(Bone::Shoulder).joint + Vec2{pose.breath, 0};
                       }));
    }

    void legs() {
        clip_.position(bones::path(Bone::Pelvis), keysOf([](auto& pose) { return pose.hips; }));
        limb(Bone::LeftThigh, Bone::LeftShin, &FigurePose::nearLeg, kUpright);
        limb(Bone::RightThigh, Bone::RightShin, &FigurePose::farLeg, kUpright);
    }

private:
    template <class Read, class Value = std::invoke_result_t<Read, const FigurePose&>>
    std::vector<Keyframe<Value>> keysOf(Read read) const {
        std::vector<Keyframe<Value>> values;
        // Times and eases are carried over unchanged, so the tracks of one clip stay in step.
        for (const auto& key : keys_) values.push_back({key.time, read(key.value), key.ease});
        return values;
    }

    template <class Read>
    void turn(Bone bone, Read read) {
        clip_.rotation(bones::path(bone), keysOf(read));
    }

    void limb(Bone upper, Bone lower, Limb FigurePose::*limb, float parentAngle) {
        turn(upper, [=](auto& pose) { return (pose.*limb).direction - parentAngle; });
        // The bend is already measured from the upper bone, so nothing is taken off.
        turn(lower, [=](auto& pose) { return (pose.*limb).bend; });
    }

    const PoseKeys& keys_;
    AnimationClip& clip_;
};

/// The angle of a triangle that faces the side `opposite`.
float cornerAngle(float a, float b, float opposite) {
    // The law of cosines: sides 3 and 4 facing 5 give 90. The clamp turns lengths that form no
    // triangle into 0 or 180, where acos would otherwise return no number. Neither `a` nor `b` may
    // be 0.
    return toDegrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.f, 1.f)));
}

}  // namespace

Limb reach(Bone upper, Vec2 target) {
    const BoneShape& first = shapeOf(upper);
    // The lower bone is the first whose parent is `upper`, so this works only for a bone that has
    // a child.
    const BoneShape& second = *std::ranges::find(boneShapes(), upper, &BoneShape::parent);
    const Vec2 way = target - first.joint;
    // Knees and elbows bend opposite ways, and a limb that hangs from the pelvis is a leg.
    const float side = first.parent() == Bone::Pelvis ? -1 : 1;
    // With two bones of 10 and a target 10 away, an arm points 60 below the target's direction and
    // bends by 120; a leg does the reverse. A target out of reach gives a straight limb that
    // points at it.
    return {way.angle() - side * cornerAngle(first.length, way.length(), second.length),
            side * (180 - cornerAngle(first.length, second.length, way.length()))};
}

FigurePose& FigurePose::stand(Vec2 hipsAt, Vec2 nearFoot, Vec2 farFoot) {
    // The hips are set first, because both feet are then measured from them.
    hips = hipsAt;
    nearLeg = reach(Bone::LeftThigh, nearFoot - hips);
    farLeg = reach(Bone::RightThigh, farFoot - hips);
    return *this;
}

void applyPose(Node& rig, const FigurePose& pose) {
    ClipPlayer player;
    player.addClip("Pose", poseClip({{0, pose}}, kWholeBody));
    player.play("Pose");
    player.pose(rig);
}

AnimationClip poseClip(const PoseKeys& keys, Parts parts, Wrap wrap) {
    AnimationClip clip(wrap);
    TrackWriter write(keys, clip);
    // A part that is not asked for gets no track, which leaves it free for another clip.
    if (parts & kArms) write.arms();
    if (parts & kAim) write.aim();
    if (parts & kBreath) write.breath();
    if (parts & kLegs) write.legs();
    return clip;
}

PoseKeys sampled(float seconds, const std::function<FigurePose(float)>& poseAt) {
    PoseKeys keys;
    // Both ends are included, so there are 25 keys. Over 2 seconds they lie 1/12 of a second
    // apart, and the last is poseAt(1) at exactly `seconds`.
    for (int i = 0; i <= kSamples; ++i) {
        const float fraction = static_cast<float>(i) / kSamples;
        keys.push_back({fraction * seconds, poseAt(fraction)});
    }
    return keys;
}

}  // namespace figure
