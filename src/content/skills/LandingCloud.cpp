/*
 * Gives the witch a cloud to land on, through three moments of her skill. Use places it ahead of
 * her, the effect makes it solid, and landing slides her perch over to it and lets it fade.
 * `cloud_` is null whenever there is none, and the later steps check for that.
 */
#include "content/skills/LandingCloud.h"

#include "battle/Stage.h"
#include "battle/arena/MovableObject.h"
#include "battle/skills/WitchSkillController.h"
#include "content/fighters/Effects.h"
#include "content/kit/Labels.h"
#include "content/skills/SkillParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"

namespace skills {
namespace {

constexpr float kAhead = 88;
constexpr Vec2 kSurface{56, 4};
/// From any nearer to the middle she could not shoot over the barrier.
constexpr float kNearestToMiddle = 175;
constexpr float kPerchSeconds = 0.4f;

Node& addCloud(Node& stage) {
    Node& cloud = stage.addChild("LandingCloud");
    cloud.layer = layers::kScenery;
    cloud.add<LandingPlace>();
    auto& surface = cloud.add<BoxCollider>(kSurface);
    // Lowered by half its height, so that the top of the surface is level with the cloud's own
    // position.
    surface.offset = {0, -kSurface.y / 2};
    surface.setEnabled(false);

    kit::picture(cloud, "Picture", "witch-cloud");
    auto& sparks = addStream(cloud, "Sparks", "sparkle", 8);
    sparks.area = kSurface;
    sparks.direction = 90;
    sparks.spread = 10;
    sparks.speed = {25, 50};
    cloud.add<Animator>(AnimationClip().scale("Picture", {{0, 0}, {0.3f, 1, Ease::OutBack}}));
    return cloud;
}

class LandingCloud : public Cues {
public:
    void appear(QuiverlingCharacter& witch) {
        const Node& holder = witch.node().findAbove<StickmanUpdater>()->node();
        start_ = holder.worldPosition();
        const float forward = witch.facesLeft() ? -1 : 1;
        const Vec2 place = start_ + Vec2{forward * kAhead, 0};
        // Multiplying by `forward` lets one test serve both sides of a middle at x = 0. Facing
        // right from -300, the place is -212 and gets a cloud; from -250 it is -162, which is too
        // near.
        if (holder.find<MovableObject>() || place.x * forward > -kNearestToMiddle) return;

        cloud_ = addCloud(*stageOf(holder));
        cloud_->setWorldPosition(place);
        // The cloud owns this listener and may outlast the skill, hence the check of `self`.
        witch.onDie.add(*cloud_, [self = Ref(this)] {
            if (self) self->dissolve();
        });
    }

    /// Only under the broom, so that it shelters nobody.
    void becomeSolid() {
        if (cloud_) cloud_->get<Collider>().setEnabled(true);
    }

    void landed() {
        const Node& holder = Archer()->node().findAbove<StickmanUpdater>()->node();
        Node* perch = holder.findChild("Perch");
        if (cloud_ && perch && !holder.find<MovableObject>()) {
            // The holder has already moved. If it went 88 to the right, the perch is put back at
            // -88 and slides to 0, so it does not jump.
            const Vec2 behind = start_ - holder.worldPosition();
            perch->setPosition(behind);
            tween::number(*perch, 1, 0, [perch, behind](float left) { perch->setPosition(behind * left); },
                          {.duration = kPerchSeconds, .ease = Ease::OutCubic});
        }
        dissolve();
    }

private:
    void whenDestroyed() override {
        // The cloud is a child of the stage, so it would not go with this node.
        if (cloud_) cloud_->destroy();
    }

    void dissolve() {
        // Emptying `cloud_` first makes a second call harmless, as when she lands and later dies.
        // The collider goes at once, while the picture takes its time to fade.
        Node* cloud = std::exchange(cloud_, nullptr);
        if (!cloud) return;
        cloud->get<Collider>().setEnabled(false);
        figure::fadeAway(*cloud, kPerchSeconds);
        cloud->destroy(kPerchSeconds);
    }

    Ref<Node> cloud_;
    Vec2 start_;
};

}  // namespace

void addLandingCloud(WitchSkillController& skill) {
    auto& cloud = skill.node().add<LandingCloud>();
    cloud.onUse.wire(cloud, &LandingCloud::appear);
    cloud.onApply.wire(cloud, &LandingCloud::becomeSolid);
    skill.onLanded.wire(cloud, &LandingCloud::landed);
}

}  // namespace skills
