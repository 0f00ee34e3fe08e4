/*
 * Builds one row per player from two templates, and plays the player's move from an old rank to
 * the new one. The rows are created in their final slots; the animation then sets them back to
 * where they stood and lets them slide home. Heights are negative, as rows run downwards, and
 * setView must have made the rows before AnimateArrange can move them.
 */
#include "online/social/OnlineTopPlayerArranger.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Resources.h"
#include "engine/ui/ScrollView.h"

namespace {

/// How much of the time in which the player passes a row that row spends sliding.
constexpr float kSlideShare = 0.8f;

void setHeightOf(Node& row, float y) {
    row.setPosition({row.position().x, y});
}

}  // namespace

void OnlineTopPlayerArranger::whenCreated() {
    // The templates stay hidden; each copy is switched on once it is filled.
    player->node().setActive(false);
    anotherPlayer->node().setActive(false);
}

void OnlineTopPlayerArranger::setView(const FOnTopPlayer::PlayerList& list) {
    playersInformation = list;
    for (const auto& old : std::exchange(items, {})) old->node().destroy();

    const int count = static_cast<int>(list.playersInformation.size());
    // Set before the scrolling below, which measures the content. With paddings of 10 and a space
    // of 50, three rows need 170, and their middles lie at -35, -85 and -135.
    node().setHeight(paddingTop + space * static_cast<float>(count) + paddingBottom);
    for (int slot = 0; slot < count; ++slot) {
        auto& row = instantiate(slot == list.playerIndex ? *player : *anotherPlayer, &node());
        setHeightOf(row.node(), heightOf(slot));
        row.setValue(list.playersInformation[slot], list.playersInformation[slot].rank);
        row.node().setActive(true);
        items.emplace_back(row);
    }
    updateScrollRectCenter(heightOf(list.playerIndex));
}

void OnlineTopPlayerArranger::updateScrollRectCenter(float value) {
    ScrollView& view = *Ref(node().findAbove<ScrollView>());
    const float window = view.node().size().y;
    const float range = view.content->size().y - window;
    // The position is 1 at the top and 0 at the bottom. With a window of 200 and a content of
    // 1000, a height of -500 gives 1 - (500 - 100) / 800 = 0.5. Content that fits the window stays
    // at the top.
    view.setNormalizedPosition(range > 0 ? 1 - clamp01((std::abs(value) - window / 2) / range) : 1);
}

void OnlineTopPlayerArranger::AnimateArrange(int playerIndex, int oldRank, int oldIndex, float speed,
                                             float delay) {
    const int last = static_cast<int>(items.size()) - 1;
    playerIndex = std::min(playerIndex, last);
    const int from = startSlot(playerIndex, oldRank, std::min(oldIndex, last));
    const int passed = std::abs(from - playerIndex);
    const float perRow = space / speed;
    const float duration = perRow * static_cast<float>(passed);

    slide(playerIndex, from, playerMoveCurve, duration, delay);
    const bool climbing = playerIndex < from;
    const int step = climbing ? -1 : 1;
    // From slot 5 to slot 2 the player passes three rows: those now in 5, 4 and 3 come from 4, 3
    // and 2. Each slides for the last 0.8 of its share of the time, so at one second a row they
    // start at 0.2, 1.2 and 2.2.
    for (int nth = 0; nth < passed; ++nth) {
        const int row = from + nth * step;
        const float wait = (static_cast<float>(nth) + 1 - kSlideShare) * perRow;
        slide(row, row + step, climbing ? anotherPlayerMoveUpCurve : anotherPlayerMoveDownCurve,
              kSlideShare * perRow, delay + wait);
    }
    items[playerIndex]->animateRank(oldRank, duration, delay);
}

// The old slot holds if the row now there has the old rank. Otherwise the rows that would stand
// before the player are counted, with equal ranks settled by position. For ranks 0 to 3, the
// player in row 1 and an old rank of 3, rows 0 and 2 are ahead, so the start is slot 2.
int OnlineTopPlayerArranger::startSlot(int playerIndex, int oldRank, int oldIndex) const {
    if (oldIndex >= 0 && items[oldIndex]->info.rank == oldRank) return oldIndex;
    int ahead = 0;
    for (int row = 0; row < std::ssize(items); ++row) {
        const bool isAhead = std::pair(items[row]->info.rank, row) < std::pair(oldRank, playerIndex);
        if (row != playerIndex && isAhead) ++ahead;
    }
    return ahead;
}

/// Puts the row into another slot at once, and brings it back to its own. The view follows the player's.
void OnlineTopPlayerArranger::slide(int row, int fromSlot, const Curve& curve, float duration, float delay) {
    const auto place = [=, this, item = items[row]](float progress) {
        const float y = std::lerp(heightOf(fromSlot), heightOf(row), curve.evaluate(progress));
        setHeightOf(item->node(), y);
        if (row == playersInformation->playerIndex) updateScrollRectCenter(y);
    };
    // Placed now and not at the first step of the tween, or the row would stand in its final slot
    // during the delay.
    place(0);
    tween::number(items[row]->node(), 0, 1, place,
                  {.duration = duration, .delay = delay, .timeBase = TimeBase::Real});
}
