/*
 * Assembles the wheel from pictures and the prize table of the controller. Hub and pointer are
 * siblings of the disc, so they stay still when the disc alone is turned.
 */
#include "content/kit/Wheel.h"

#include "content/kit/Rewards.h"
#include "menus/rewards/SpinController.h"

namespace kit {
namespace {

constexpr float kPrizeRadius = 108;
constexpr Vec2 kPrizeArea{52, 60};
constexpr float kPointerRadius = 172;

}  // namespace

Node& wheelPicture(Node& parent) {
    Node& wheel = parent.addChild("Wheel");
    Node& disc = picture(wheel, "Disc", "wheel-disc");
    for (int index = 0; index < SpinEngine::divideNumber; ++index) {
        Node& segment = disc.addChild("Segment" + std::to_string(index));
        // Turning the segment about the disc's centre carries its prize, placed straight above,
        // round to its own angle and tilts it to match.
        segment.setRotation(-SpinEngine::kSegmentAngle * static_cast<float>(index));
        rewardView(segment, SpinController::kPrizes[index], kPrizeArea).at({0, kPrizeRadius});
    }
    picture(wheel, "Hub", "wheel-hub", 1.25f);
    picture(wheel, "Pointer", "wheel-pointer", 1.1f).at({0, kPointerRadius});
    return wheel;
}

}  // namespace kit
