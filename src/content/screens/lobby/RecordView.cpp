/*
 * Builds the player's record as a panel with two lines of captioned numbers. Each cell of a line
 * names a caption, a colour and the controller's field for its text, so a new number takes one
 * more entry in a list. The texts start empty, and the controller on the view holds the references
 * through which they are filled.
 */
#include "content/kit/Kit.h"
#include "content/screens/lobby/LobbyViews.h"
#include "online/social/OnlinePlayerRecordController.h"

namespace lobby {
namespace {

constexpr float kCellHeight = 44;
constexpr float kCellGap = 5;

struct Cell {
    const char* textId;
    // Points to a field of the controller; addLine stores the new text there.
    Ref<Text> OnlinePlayerRecordController::*value;
    Color color = theme::kWhite;
};

void addLine(Node& frame, OnlinePlayerRecordController& record, float y, std::initializer_list<Cell> cells) {
    const auto count = static_cast<float>(cells.size());
    // Divides what the margins and gaps leave. In a frame 404 wide, five cells get (404 - 26 - 20)
    // / 5 = 71.6 each and four get 90.75.
    const float width = (frame.size().x - 26 - kCellGap * (count - 1)) / count;
    Node& line = kit::row(frame, "Line", kCellGap).at({0, y});
    for (const Cell& cell : cells) {
        Node& box = kit::box(line, cell.textId, kit::kRowBox).sized({width, kCellHeight});
        // In a cell 44 high the value takes the 24 below the top 3, and the caption the 14 after
        // that, so the two do not overlap.
        record.*cell.value = kit::text(box, "Value", {}, kit::inked(18), cell.color).stretched(4, 3, 4, 17);
        kit::text(box, "Caption", cell.textId, kit::plain(10.5f), theme::kMuted).stretched(2, 27, 2, 3);
    }
}

}  // namespace

Node& addRecord(Node& parent, Vec2 size) {
    using Record = OnlinePlayerRecordController;
    Node& view = parent.addChild("Record");
    view.setActive(false);
    auto& record = view.add<Record>();
    Node& frame = kit::popIn(kit::panel(view, "Panel", size), 2);
    kit::pill(frame, "Title", "icon-record", "OnlineRecordTitle", theme::kCream)
        .row.pinned(anchor::kTop, {0, -3});

    addLine(frame, record, 26,
            {{"OnlineRecordWins", &Record::win, kit::Buy.top},
             {"OnlineRecordDraws", &Record::draw},
             {"OnlineRecordLosses", &Record::lose, kit::Alert.top},
             {"OnlineRecordRatio", &Record::win_ratio, theme::kCoin},
             {"OnlineRecordStreak", &Record::mwin, theme::kCoin}});
    // One cell and one gap lower than the first line, at 26 - 44 - 5 = -23.
    addLine(frame, record, 26 - kCellHeight - kCellGap,
            {{"OnlineRecordKills", &Record::kills},
             {"OnlineRecordHeadshots", &Record::headshot},
             {"OnlineRecordCountdown", &Record::countdown_score, theme::kDiamond},
             {"OnlineRecordSurvival", &Record::survival_score, theme::kDiamond}});
    return view;
}

}  // namespace lobby
