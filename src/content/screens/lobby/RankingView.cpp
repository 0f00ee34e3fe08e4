/*
 * Builds the ranking: a panel with three tabs for today, yesterday and the rewards, of which one
 * page is active at a time. The controllers for today and yesterday sit on the view, outside the
 * pages, so switching tabs does not deactivate them. Each fill function puts rows on its page and
 * stores references to them in a controller. Today's list also has an hourglass that gives way to
 * the rows once an animator parameter is set.
 */
#include "content/kit/Kit.h"
#include "content/screens/lobby/LobbyViews.h"
#include "content/screens/lobby/RankingRows.h"
#include "core/ui/timers/TimeToDayEndController.h"
#include "engine/animation/StateAnimator.h"
#include "online/social/OnlineAchievementGuideController.h"
#include "online/social/OnlineTopPlayerArranger.h"
#include "online/social/OnlineTopPlayerController.h"
#include "online/social/TopYesterdayController.h"

namespace lobby {
namespace {

constexpr int kTopPlaces = 5;
// Three tabs with two gaps of 3 take 324, which fits the 334 left between the page margins of a
// panel 360 wide.
constexpr float kTabWidth = 106;
constexpr float kFootHeight = 50;

/// Tabs, each with its page, of which one shows.
class Pages : public Component {
public:
    /// Returns the page, which has a "Well" above a strip for a hint.
    Node& add(std::string name, const char* textId, Sprite icon) {
        // The size before the new page is stored equals its index, so the first tab shows page 0
        // and the second page 1. The node "Tabs" must already exist under this component's node.
        const auto tab = kit::tab(node().child("Tabs"), "show" + name, textId, icon, kTabWidth)
                             .wire(*this, &Pages::show, pages_.size());
        Node& page = node().addChild(std::move(name)).stretched(13, 56, 13, 14);
        kit::box(page, "Well", kit::kWellBox).stretched(0, 0, 0, kFootHeight);
        pages_.push_back({tab, page});
        // Run after every addition, so the page just added is hidden again and the first one stays
        // in front.
        show(0);
        return page;
    }

    void show(std::size_t index) {
        for (std::size_t each = 0; each < pages_.size(); ++each) {
            // The tab of the page on show cannot be pressed; the others can.
            pages_[each].tab->interactable = each != index;
            pages_[each].page->setActive(each == index);
        }
    }

private:
    struct Page {
        Ref<Button> tab;
        Ref<Node> page;
    };
    std::vector<Page> pages_;
};

void addHint(Node& page, const char* textId) {
    kit::text(page, "Hint", textId, {.size = 13, .wrap = true}, theme::kMuted)
        .pinned(anchor::kBottom, {0, kFootHeight / 2})
        .sized({310, 40});
}

OnlineTopPlayerArranger& addList(Node& well) {
    const auto list = kit::scrollList(well, "List", Axis::Vertical).stretched(2);
    kit::scrollBar(well, *list, 230).pinned(anchor::kRight, {-7, 0});
    // The arranger positions the rows itself, and the list's own stacking would compete with it
    // for their places.
    list->content->get<Stack>().setEnabled(false);

    auto& arranger = list->content->add<OnlineTopPlayerArranger>();
    arranger.paddingTop = arranger.paddingBottom = 4;
    // Rows of 34 at a pitch of 38 leave 4 between them.
    arranger.space = kRowPitch;
    arranger.playerMoveCurve = Ease::InOutSine;
    arranger.anotherPlayerMoveUpCurve = arranger.anotherPlayerMoveDownCurve = Ease::InOutQuad;
    arranger.anotherPlayer = addTodayRow(arranger.node(), false);
    arranger.player = addTodayRow(arranger.node(), true);
    return arranger;
}

/// An hourglass stands in for the list until there is one.
void addReveal(Node& view, Node& well) {
    // Clip paths are relative to the node with the animator, so the view's path and the slash
    // after it are cut off. For example, "Lobby/Ranking/Panel/Today/Well" under "Lobby/Ranking"
    // would become "Panel/Today/Well".
    const std::string path = well.path().substr(view.path().size() + 1);
    kit::spin(kit::icon(well, "Waiting", "icon-hourglass", 48), 2);
    AnimationClip reveal(Wrap::Hold);
    // The hourglass goes at once and the list fades in over a quarter of a second. Holding the
    // last frame keeps it so.
    reveal.active(path + "/Waiting", {{0, false}}).opacity(path + "/List", {{0, 0}, {0.25f, 1}});
    // The switch goes one way: no transition leads from "shown" back to "waiting".
    view.add<StateAnimator>(TimeBase::Real)
        .state("waiting")
        .state("shown", reveal)
        .when("waiting", "shown", "show", true);
}

void fillToday(Node& page, OnlineTopPlayerController& top) {
    top.arranger = addList(page.child("Well"));
    addReveal(top.node(), page.child("Well"));

    kit::text(page, "Hint", "OnlineTodayHint", kit::plain(kit::kDetailSize, anchor::kLeft), theme::kMuted)
        .pinned(anchor::kBottomLeft, {6, 36})
        .sized({200, 16});
    kit::amount(page, "TimeLeft", "icon-clock", {}, kit::kBodySize, theme::kDiamond)
        .row.pivoted(anchor::kLeft)
        .pinned(anchor::kBottomLeft, {4, 16})
        .add<TimeToDayEndController>();
    kit::button(page, "RenameButton", kit::Secondary, "OnlineRename", "icon-pencil")
        .sized({116, 40})
        .pinned(anchor::kBottomRight, {-60, 24})
        .wire(top, &OnlineTopPlayerController::RenameButton);
}

void fillYesterday(Node& page, TopYesterdayController& yesterday) {
    // Added in order of place, so an item's index is its place counted from 0.
    for (int place = 0; place < kTopPlaces; ++place)
        yesterday.items.emplace_back(addYesterdayRow(page, place));
    addHint(page, "OnlineYesterdayHint");
}

void fillRewards(Node& page) {
    auto& guide = page.add<OnlineAchievementGuideController>();
    int place = 0;
    // The order of the pointers decides which place each text gets: Top1 is place 0, Top5 is place
    // 4.
    for (Ref<Text>* line : {&guide.Top1, &guide.Top2, &guide.Top3, &guide.Top4, &guide.Top5}) {
        *line = addRewardRow(page, place++);
    }
    addHint(page, "OnlineRewardsHint");
}

}  // namespace

Node& addRanking(Node& parent, Vec2 size) {
    Node& view = parent.addChild("Ranking");
    view.setActive(false);
    Node& frame = kit::popIn(kit::panel(view, "Panel", size));
    // Has to exist before the first page is added, because each page puts its tab in here.
    kit::row(frame, "Tabs", 3).pinned(anchor::kTop, {0, -37});
    auto& pages = frame.add<Pages>();

    auto& top = view.add<OnlineTopPlayerController>();
    // The panel is a child of the view, so the controller on the view can refer to it separately
    // from its own node.
    top.panel = frame;
    fillToday(pages.add("Today", "OnlineTabToday", "icon-leaderboard"), top);
    // Not on its page, where it would only start to wait once the player looks.
    auto& yesterday = view.add<TopYesterdayController>();
    fillYesterday(pages.add("Yesterday", "OnlineTabYesterday", "icon-crown"), yesterday);
    fillRewards(pages.add("Rewards", "OnlineTabRewards", "icon-gift"));
    return view;
}

}  // namespace lobby
