// The tutorial's help with aiming: the pull that hits, and the dotted previews.

#include "battle/fighter/DragConsoleController.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/weapons/BowGuideController.h"
#include "battle/weapons/WeaponParts.h"
#include "core/ui/layout/RectTransformResizeByAds.h"
#include "core/util/UniversalFunc.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"

namespace {

constexpr char kPullColor[] = "fffff";
constexpr char kSnappedColor[] = "00FF37FF";
constexpr char kGuideVectorColor[] = "FFFFFF8F";

/// What the next arrow will fall by; none while the weapon reloads.
std::optional<Vec2> arrowGravity(const QuiverlingController& archer) {
    // The weapon's spawn point is searched for on each call, so the previews vanish and return
    // with it. The arrow's own gravity scale is read from the prefab, before an arrow exists.
    const auto* point = archer.node().findBelow<WeaponGenerator>();
    if (!point) return std::nullopt;
    return physics().gravity * point->arrowPrefab->get<ArrowController>().realGravityScale();
}

}  // namespace

// Takes the entry whose screenRatio lies nearest to the panel's width over height. With a ratio of
// 1.78 and entries for 1.5 and 2.0, the mismatches are 0.28 and 0.22, so the second wins; on a tie
// the earlier entry does. Without a panel the ratio counts as 1.
void DragConsoleController::chooseGuideVector() {
    // The minimum of an empty range is undefined, so guideVector keeps its value here.
    if (initGuideVectors.empty()) return;
    const auto* panel = node().findAbove<RectTransformResizeByAds>();
    const float ratio = panel ? panel->node().size().x / panel->node().size().y : 1;
    const auto mismatch = [ratio](const GuideVector& guide) { return std::abs(guide.screenRatio - ratio); };
    guideVector = std::ranges::min(initGuideVectors, {}, mismatch).guideVector;
}

// Snaps a pull only when both its length and its angle are near the guide's. It returns
// guideVector itself, not something close to it, because lateUpdate picks the snapped colour by
// exact equality.
Vec2 DragConsoleController::dragVectorToGuideVector(Vec2 pull) const {
    const bool close = std::abs(pull.length() - guideVector.length()) < guideMagnitudeRange &&
                       std::abs(wrapDegrees(pull.angle() - guideVector.angle())) < guideAngleRange;
    return close ? guideVector : pull;
}

// The previews start at the bow, so they wait until the animation has put it in its place.
void DragConsoleController::lateUpdate() {
    if (!showGuide || !previewedPull_ || !archer()) return;
    const std::optional<Vec2> gravity = arrowGravity(*archer());
    if (!gravity) return;

    previewGuideVector(*gravity);
    const Vec2 pull = *previewedPull_;
    // Only the fighter's own preview goes for too short a pull; the tutorial's preview has been
    // drawn already and stays.
    if (pull.length() < minimumDragDistance) return archer()->hideGuide();
    archer()->showGuide(pull.normalized() * forceOf(pull), *gravity,
                        UniversalFunc::parseColor(pull == guideVector ? kSnappedColor : kPullColor));
}

void DragConsoleController::previewGuideVector(Vec2 gravity) {
    const BowGuideController* own = archer()->guide();
    if (!own || !own->node().parent()->isActiveInTree()) return;
    // The copy is made once, then moved to the bow's guide on each call, because it hangs under
    // this console and would not follow the rig by itself.
    if (!guideView_) guideView_ = instantiate(*own, &node());
    guideView_->node().setWorldPosition(own->node().worldPosition());
    guideView_->preview(guideVector.normalized() * forceOf(guideVector), gravity,
                        UniversalFunc::parseColor(kGuideVectorColor));
}

// Clearing previewedPull_ is what keeps the previews away: with it set, the next lateUpdate would
// draw them again.
void DragConsoleController::hidePreviews() {
    previewedPull_.reset();
    if (archer()) archer()->hideGuide();
    if (guideView_) guideView_->hide();
}
