#include "content/fighters/HeadshotTip.h"

#include "battle/Stage.h"
#include "content/fighters/Effects.h"
#include "content/kit/Labels.h"
#include "content/kit/Surfaces.h"
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

namespace figure {
namespace {

constexpr float kSeconds = 1.1f;
constexpr float kRise = 20;
/// From the fighter's top corner to over its health bar.
constexpr Vec2 kCaptionPlace{0, 46};
/// Half of the room that the caption needs, its rise included.
constexpr Vec2 kCaptionReach{80, 18 + kRise};

/// Leaves the fighter, which may not last as long, and keeps the caption on the screen.
class HeadshotTip : public Component {
    void firstFrame() override {
        // A fighter that this hit has killed has already let go of its head.
        const Node& fighter = *node().parent();
        node().child("Burst").setWorldPosition(fighter.toWorld(fighter.rect().pointAt({0.5f, 0.88f})));
        node().setParent(stageOf(node()));
        node().destroy(kSeconds);

        Node& place = node().child("Place");
        const Vec2 limit = world().root().rect().max - kCaptionReach;
        const Vec2 wanted = place.worldPosition();
        place.setWorldPosition({std::clamp(wanted.x, -limit.x, limit.x), std::min(wanted.y, limit.y)});
    }
};

}  // namespace

void buildHeadshotTip(Node& root) {
    root.add<HeadshotTip>();
    addSound(root, "headshot");
    kit::picture(root, "Burst", "hit-burst").node().drawOrder = -1;
    Node& place = root.addChild("Place").at(kCaptionPlace);
    // A high archer's caption reaches the counter, which would hide half of it.
    place.add<Canvas>(static_cast<int>(kit::Sheet::Interface) + 1);
    Node& caption = kit::caption(place, "Caption", "FighterHeadshot", 23);
    caption.setRotation(6);
    kit::picture(caption, "Sparkle", "sparkle", 0.6f).at({-74, 4});
    kit::picture(caption, "Sparkle", "sparkle", 0.45f).at({73, -5});

    root.add<Animator>(
        AnimationClip()
            .scale("Burst", {{0, 1}, {0.06f, 1.5f, Ease::OutQuad}, {0.22f, 0, Ease::InQuad}})
            .scale("Place/Caption", {{0, 0}, {0.12f, 1.25f, Ease::OutQuad}, {0.22f, 1, Ease::InOutSine}})
            .position("Place/Caption", {{0.35f, {}}, {kSeconds, {0, kRise}, Ease::InSine}})
            .opacity("Place/Caption", {{kSeconds - kFadeSeconds, 1}, {kSeconds, 0}}));
}

}  // namespace figure
