/*
 * Works in two phases. buildLeaderboard makes the frame, an empty scrolling list and a notice for
 * the empty case, and leaves references to the last two in the component on the root.
 * Leaderboard::list comes later with the scores and turns them into cards through addRow, so it
 * needs the builder to have run.
 */
#include "content/popups/Leaderboard.h"

#include "content/kit/Kit.h"
#include "content/popups/Popups.h"

namespace {

constexpr int kMedals = 3;
constexpr Vec2 kRowSize{322, 44};

// Ranks count from 1: rank 3 asks for icon-medal-3, rank 4 shows the plain number. The slot holds
// the row's size in the list, while the card inside it pops in.
void addRow(Node& rows, int rank, const Leaderboard::Entry& entry) {
    const std::string number = std::to_string(rank);
    Node& slot = rows.addChild("Rank" + number).sized(kRowSize);
    Node& card = kit::popIn(kit::box(slot, "Card", kit::kCardBox).stretched(), rank - 1);

    Node& place = card.addChild("Place").pinned(anchor::kLeft, {28, 0});
    if (rank <= kMedals) {
        kit::icon(place, "Medal", "icon-medal-" + number, 38);
    } else {
        kit::text(place, "Number", kit::raw(number), kit::plain(kit::kButtonSize), theme::kMuted);
    }
    kit::text(card, "Day", kit::raw(entry.day), kit::plain(kit::kBodySize, anchor::kLeft), theme::kMuted)
        .stretched(60, 0, 150, 0);
    kit::text(card, "Score", kit::raw(std::to_string(entry.score)), kit::inked(22, anchor::kRight),
              rank == 1 ? theme::kCoin : theme::kWhite)
        .stretched(180, 0, 18, 0);
}

Node& addEmptyNotice(Node& well) {
    Node& notice = well.addChild("Empty").stretched();
    kit::bob(kit::icon(notice, "Trophy", "icon-trophy", 88).at({0, 44}));
    kit::paragraph(notice, "Description", "LeaderboardEmpty").stretched(30, 140, 30, 30);
    return notice;
}

}  // namespace

void Leaderboard::list(const std::vector<Entry>& entries) {
    emptyNotice->setActive(entries.empty());
    int rank = 0;
    // The order is taken as given: nothing is sorted, and equal scores still get consecutive
    // ranks. Another call would append its rows below the old ones, again from rank 1.
    for (const Entry& entry : entries) addRow(*rows, ++rank, entry);
}

void buildLeaderboard(Node& root) {
    auto [popup, body] = kit::popup(root, "LeaderboardTitle", {384, 350}, kit::AfterHiding::Destroy);
    kit::text(body, "Subtitle", "LeaderboardSubtitle", kit::plain(13), theme::kMuted)
        .pinned(anchor::kTop, {0, -8})
        .sized({340, 18});
    Node& well = kit::box(body, "Well", kit::kWellBox).stretched(0, 22, 0, 0);
    const auto list = kit::scrollList(well, "List", Axis::Vertical, 6).stretched(2);
    kit::scrollBar(well, *list, 240).pinned(anchor::kRight, {-8, 0});

    auto& leaderboard = root.add<Leaderboard>();
    leaderboard.rows = list->content;
    leaderboard.emptyNotice = addEmptyNotice(well);
    kit::closable(popup);
}
