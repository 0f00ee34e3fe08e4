/*
 * Runs the achievement popup: finds or makes it, builds a row for each entry of the list, and
 * scrolls to a reward that can be claimed. whenCreated builds the rows; each enabling refreshes
 * them and starts the scroll routine, which waits for the opening animation before anything is
 * measured. A row calls UpdateView again after a claim.
 */
#include "core/achievements/ArchievementController.h"

#include <algorithm>
#include <set>

#include "core/achievements/AchievementItemController.h"
#include "core/util/TweenAction.h"
#include "core/util/UniGOFunc.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace {

/// The rows are measured only after this many frames at full size, when their layout has settled.
constexpr int kSettlingFrames = 3;
constexpr float kScrollSeconds = 1;
constexpr float kLongestScrollStep = 0.03f;

}  // namespace

ArchievementController& ArchievementController::showAchievementPopup() {
    // A hidden popup is found too, so a closed one is opened again instead of a second being made.
    ArchievementController* popup = getAvailableAchievementPopup();
    if (!popup) popup = &UniGOFunc::InstantiatePopup<ArchievementController>(kTemplate);
    popup->node().moveToLast();
    popup->show();
    return *popup;
}

ArchievementController* ArchievementController::getAvailableAchievementPopup() {
    return world().root().findBelow<ArchievementController>(Search::IncludeInactive);
}

void ArchievementController::show() {
    node().setActive(true);
    get<StateAnimator>().set("show", true);
}

void ArchievementController::hide() {
    get<StateAnimator>().set("show", false);
}

void ArchievementController::whenCreated() {
    const auto& pattern = *node().findBelow<AchievementItemController>(Search::IncludeInactive);
    // The copies start out inactive, so each has its achievementID before setActive lets
    // whenEnabled read it; otherwise a row would first show achievement 0.
    pattern.node().setActive(false);
    for (int id = 0; id < std::ssize(ArchievementList::instance().archievements); ++id) {
        AchievementItemController& row = instantiate(pattern, pattern.node().parent());
        row.achievementID = id;
        row.node().setActive(true);
        achievements.emplace_back(row);
    }
    pattern.node().destroy();
}

void ArchievementController::whenEnabled() {
    UpdateView();
    // A scroll still waiting from an earlier opening would otherwise run beside the new one.
    stopRoutines();
    start(scrollOnceShown());
}

void ArchievementController::UpdateView() {
    std::set<int> typesShown;
    for (AchievementItemController* row : achievements) {
        // A row that has paid today does not use up its type: with the first of three paid, the
        // second is shown and the third hidden.
        if (row->entry().script().isPickedRewardToday()) continue;
        const bool isFirstOfType = typesShown.insert(row->entry().type).second;
        row->node().setActive(isFirstOfType);
        if (isFirstOfType) row->UpdateView();
    }
}

Routine ArchievementController::scrollOnceShown() {
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        co_await until([this] { return Content->scale().x >= 1; });
        co_await endOfFrame();
    }
    ApplyScrollRect();
}

void ArchievementController::ApplyScrollRect() {
    ScrollRect->setEnabled(true);
    const auto rows = node().findAllBelow<AchievementItemController>();
    const auto claimable = std::ranges::find_if(rows, &AchievementItemController::IsClaimable);
    if (claimable == rows.end()) return;

    // A glide still under way would compete with the new one for the scroll position.
    UniGOFunc::removeAllComponent<TweenAction>(node());
    const Vec2 way{ScrollRect->normalizedPosition(), scrollPositionOf((*claimable)->node())};
    const auto scroll = [this](float position) { ScrollRect->setNormalizedPosition(position); };
    TweenAction& tween = TweenAction::addTweenAction(node(), scroll, way, kScrollSeconds, ScrollCurve);
    // With steps of at most 0.03 seconds the one-second glide takes at least 34 frames, so a slow
    // frame cannot jump it to the end.
    tween.ignoreTimeScale(true).clampDeltaTime = kLongestScrollStep;
}

/// The row ends up as far down the view as it is down the list.
float ArchievementController::scrollPositionOf(const Node& row) const {
    const Rect list = ScrollRect->content->worldRect();
    const Rect area = row.worldRect();
    // A list 1000 high and a row 100 high leave a travel of 900: a row starting 450 above the
    // list's lower edge gives 0.5, and one starting at 900 gives 1. Without travel the result is
    // 1, which avoids dividing by zero.
    const float travel = list.size().y - area.size().y;
    return travel > 0 ? clamp01((area.min.y - list.min.y) / travel) : 1;
}
