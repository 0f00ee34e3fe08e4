// Santa's skill. The hit needs nothing to carry it; the present is timed to arrive as it lands.

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/skills/SantaSkillController.h"
#include "battle/weapons/AnimateShotController.h"
#include "content/fighters/Moves.h"
#include "content/skills/SkillEffects.h"
#include "content/skills/SkillParts.h"
#include "content/skills/Skills.h"
#include "engine/scene/Resources.h"

namespace skills {
namespace {

// Delays every key of the lob by this much, so the move into its first pose has time to be seen.
constexpr float kWoundUp = 0.28f;
constexpr float kRelease = 0.37f;

// The pose starts the clock: `Cues::firstFrame` has to run, since it is what makes `onUse` fire.
// The present leaves at 0.37 s and flies for 0.75 s, so `addGift` sets the effect at 1.12 s.
class GiftToss : public Cues {
    void firstFrame() override {
        Cues::firstFrame();
        onUse.add(*this, [this] { callAfter(kRelease, [this] { toss(); }); });
    }

    void toss() {
        // The rival is looked up at the release, not when the pose begins, so one who has died
        // meanwhile gets no present.
        const QuiverlingCharacter* rival = livingRival();
        if (!rival) return;
        auto& shot = spawn(*resources().loadTemplate<AnimateShotController>(kGiftTemplate));
        shot.Destination = rival->node();
        shot.DestinationLocalPosition = rival->node().rect().pointAt({0.5f, 0.7f});
    }
};

AnimationClip tossClip(const std::string& prop) {
    constexpr float kAim = 25;
    const figure::Moves lob = figure::movesOf(figure::Handling::Lob);
    figure::PoseKeys keys{{0, lob.ready}};
    for (const auto& [time, pose, ease] : lob.shot)
        keys.push_back({kWoundUp + time, figure::aimed(pose, kAim), time == 0 ? Ease::InOutSine : ease});
    // The last pose is put back without the aim, so that the clip ends as it began.
    keys.back().value = lob.ready;

    AnimationClip clip = figure::poseClip(keys, figure::kUpperBody);
    // The box in the hand vanishes in one step at the release, just as the flying one is spawned.
    clip.scale(prop, {{0, 0}, {0.15f, 1.2f, Ease::OutBack}, {kRelease, 0, Ease::Step}});
    return clip;
}

void addGift(Node& fighter) {
    chargePose(fighter, 10, tossClip(addProp(fighter, "gift-box")), kRelease + kGiftSeconds);
    Node& hand = addToHand(fighter, "Skill");
    hand.add<SantaSkillController>().Force = kSkillForce;
    playAt(hand.add<GiftToss>().onUse, "skill-santa");
}

}  // namespace

const Skill& gift() {
    static const Skill skill{addGift};
    return skill;
}

}  // namespace skills
