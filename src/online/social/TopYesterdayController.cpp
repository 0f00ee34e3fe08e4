/*
 * Fills the rows of the earlier ranking from what the transport holds, once, some time after the
 * first frame. Rankings that arrive later are not shown.
 */
#include "online/social/TopYesterdayController.h"

#include "net/ShareNetWork.h"
#include "online/social/CountryList.h"

namespace {

constexpr float kFillDelay = 2;

}  // namespace

void TopYesterdayItemController::setValue(const socketplugin::Ranking& rank) {
    recorderName->markup = false;
    recorderName->text = rank.name;
    CountryList::showFlag(*flag, rank.countrycode);
    score->text = std::to_string(rank.score);
}

void TopYesterdayController::firstFrame() {
    callAfter(kFillDelay, [this] { InitValue(); });
}

void TopYesterdayController::InitValue() {
    const auto slots = socketplugin::ShareNetWork::instance().rankings().historyranking;
    // Stops at the shorter of the two lists. An empty slot leaves its row untouched, and later
    // entries do not move up.
    for (std::size_t place = 0; place < std::min(items.size(), slots.size()); ++place) {
        if (slots[place]) items[place]->setValue(*slots[place]);
    }
    remove();
}
