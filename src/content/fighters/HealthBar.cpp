/*
 * Draws health as two bands inside a dark rim, both driven each frame by the fraction that
 * `HealthController` gives. The coloured band drops with the health at once and climbs back
 * gradually, while the white one waits and then drains after it. `addHealthBar` sets both band
 * references while it builds, because the component's first frame already fills them.
 */
#include "content/fighters/HealthBar.h"

#include "battle/Layers.h"
#include "battle/fighter/HealthController.h"
#include "content/fighters/Face.h"
#include "content/fighters/Skeleton.h"
#include "content/kit/Surfaces.h"
#include "engine/ui/Canvas.h"

namespace figure {
namespace {

constexpr Vec2 kSize{46, 7};
constexpr float kRim = 1.3f;
/// Over a bare head it clears a raised bow; over a hat it keeps this gap.
constexpr float kLowestPlace = 101;
constexpr float kGapOverHat = 8;
constexpr float kHeadCenterHeight = kFigureSize.y - kHeadRadius;

constexpr float kWhiteSeconds = 0.25f;
/// Whole bars, and whole opacities, a second.
constexpr float kDrainSpeed = 2.2f;
constexpr float kFadeSpeed = 5;

class HealthBar : public Component {
public:
    Ref<RoundedBox> fill;
    Ref<RoundedBox> lost;

private:
    void firstFrame() override {
        fill->fillAmount = lost->fillAmount = get<HealthController>().fraction();
        if (const Face* face = node().parent()->findBelow<Face>())
            node().setPosition({0, std::max(kLowestPlace, kHeadCenterHeight + face->height() + kGapOverHat)});
    }

    void lateUpdate() override {
        const kit::Role& side = node().layer == layers::kStickmanB ? kit::Alert : kit::Buy;
        fill->style = {side.top, side.bottom, kInfinity};

        const float seconds = gameTime().delta();
        const float health = get<HealthController>().fraction();
        // A hit restarts the wait, so a quick run of hits leaves the whole loss white until 0.25
        // seconds after the last one.
        sinceHit_ = health < fill->fillAmount ? 0 : sinceHit_ + seconds;
        // A loss shows at once, but healing from 0.5 to 1 takes 0.5 / 2.2, or about 0.23 seconds.
        fill->fillAmount = std::min(health, fill->fillAmount + kDrainSpeed * seconds);
        const float drained = sinceHit_ > kWhiteSeconds ? kDrainSpeed * seconds : 0;
        // Never below the health, and so never shorter than `fill`. After healing it jumps ahead,
        // and white shows where the fill has yet to climb.
        lost->fillAmount = std::max(health, lost->fillAmount - drained);

        float& alpha = get<OpacityGroup>().alpha;
        // The exact comparison works because `std::max` ends on the health itself, which is 0.
        if (lost->fillAmount == 0) alpha = std::max(0.f, alpha - kFadeSpeed * seconds);
    }

    float sinceHit_ = 0;
};

RoundedBox& addBand(Node& bar, std::string name) {
    return kit::box(bar, std::move(name), {theme::kWhite, theme::kWhite, kInfinity})
        .stretched(kRim)
        .get<RoundedBox>();
}

}  // namespace

HealthController& addHealthBar(Node& fighter) {
    Node& node = kit::box(fighter, "Health", {theme::kInk, theme::kInk, kInfinity}).sized(kSize);
    node.at({0, kLowestPlace}).add<OpacityGroup>();
    node.drawOrder = 1;
    // The rule scales "Top", which would squash round ends; the bands are filled instead.
    node.addChild("Top");
    auto& bar = node.add<HealthBar>();
    // Added before "Fill": this band is at least as long, and on top it would hide the colour.
    bar.lost = addBand(node, "Lost");
    bar.fill = addBand(node, "Fill");
    return node.add<HealthController>();
}

}  // namespace figure
