/*
 * Draws and pays an offer of coins and two kinds of item after a video. `potentialVideoReward`
 * passes `showVideoReward` to the ad call; that makes the popup if there is none, has
 * `UpdateContent` fill `items` and `numberOfCoin`, and shows it. `collectButton` pays from those
 * two fields and empties them.
 */
#include "menus/rewards/VideoRewardController.h"

#include <numeric>

#include "core/catalogue/ItemPref.h"
#include "core/services/GlobalFunction.h"
#include "core/util/UniGOFunc.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "menus/rewards/Reward.h"

namespace {

constexpr int kKindsOffered = 2;
/// A kind of which the player holds this many is passed over.
constexpr int kPlenty = 5;
constexpr int kShuffleKeys = 100;
constexpr float kMostItems = 3;
constexpr float kMostPurses = 2;
constexpr int kCoinsInPurse = 100;

struct NamedKind {
    std::string_view name;
    Reward::Kind kind;
    int (*held)();
};

const NamedKind& kindNamed(std::string_view name) {
    static constexpr NamedKind kKinds[]{
        {"health", Reward::Kind::Health, ItemPref::getHealthItem},
        {"super damage", Reward::Kind::SuperDamage, ItemPref::getSuperDamageItem},
        {"shield", Reward::Kind::Shield, ItemPref::getShieldItem},
        {"freeze", Reward::Kind::Freeze, ItemPref::getFreezeItem},
    };
    // The search stops at the last row, which so stands for any other name.
    return *std::ranges::find(std::begin(kKinds), std::end(kKinds) - 1, name, &NamedKind::name);
}

/// From 1 without any luck, up to `most` with a luck of 1 or more.
int amountFor(float luck, float most) {
    // Keeps the value above 0 before rounding up, so a luck of 0 still gives 1. With `most` at 3,
    // a luck of 0.5 gives about 1.5 and so 2; the cap on luck keeps 3 the highest.
    constexpr float kAboveNothing = 0.001f;
    return static_cast<int>(std::ceil(std::lerp(kAboveNothing, most, std::min(luck, 1.f))));
}

}  // namespace

void VideoRewardController::ItemInfo::updateCurrentItemNumber() {
    paramCurrentItemNumber = kindNamed(name).held();
}

void VideoRewardController::ItemInfo::addItem() const {
    Reward::of(kindNamed(name).kind, collectNumber).grant();
}

void VideoRewardController::potentialVideoReward() {
    if (GlobalFunction::checkreadyvideoads())
        GlobalFunction::itemVideoRewardAds(world().root(), showVideoReward);
}

void VideoRewardController::showVideoReward() {
    if (!instance) newVideoRewardView();
    instance->UpdateContent();
    instance->get<Popup>().show();
}

VideoRewardController& VideoRewardController::newVideoRewardView() {
    instance = UniGOFunc::InstantiatePopup<VideoRewardController>(kTemplate);
    return *instance;
}

std::vector<float> VideoRewardController::randomValue(int length) {
    std::vector<float> shares(length);
    for (float& share : shares) share = rng().real(0, 1);
    const float sum = std::reduce(shares.begin(), shares.end());
    // Draws that are all 0 cannot be divided by their sum, so they become equal shares.
    for (float& share : shares) share = sum > 0 ? share / sum : 1.f / static_cast<float>(length);
    return shares;
}

void VideoRewardController::UpdateContent() {
    items = drawKinds();
    // Luck scales the whole offer and the shares split it: a luck of 1.5 with shares of 0.5, 0.3
    // and 0.2 gives 3 and 2 items and one purse of 100 coins.
    const float luck = rng().real(1, 2);
    const std::vector<float> shares = randomValue(kKindsOffered + 1);
    items[0].collectNumber = amountFor(luck * shares[0], kMostItems);
    items[1].collectNumber = amountFor(luck * shares[1], kMostItems);
    numberOfCoin = amountFor(luck * shares[2], kMostPurses) * kCoinsInPurse;

    item1->setValue(items[0].collectNumber, items[0].sprite);
    item2->setValue(items[1].collectNumber, items[1].sprite);
    coinItem->setValue(numberOfCoin);
}

std::vector<VideoRewardController::ItemInfo> VideoRewardController::drawKinds() {
    for (ItemInfo& info : itemsInfo) {
        info.subID = rng().integer(0, kShuffleKeys);
        info.updateCurrentItemNumber();
    }
    // Copied after the loop, so that it carries the fresh keys and counts; dropping entries from
    // the copy leaves `itemsInfo` whole.
    std::vector<ItemInfo> pool = itemsInfo;
    std::erase_if(pool, [](const ItemInfo& info) { return info.paramCurrentItemNumber >= kPlenty; });
    // With fewer than two scarce kinds left, the full list is used again, plentiful kinds
    // included.
    if (std::ssize(pool) < kKindsOffered) pool = itemsInfo;
    std::ranges::stable_sort(pool, {}, &ItemInfo::subID);
    pool.resize(kKindsOffered);
    return pool;
}

void VideoRewardController::collectButton() {
    get<Popup>().hide();
    // The offer is emptied as it is paid, so a second press ends here and neither pays nor raises
    // `onGranted`.
    if (items.empty()) return;
    Reward{.coins = std::exchange(numberOfCoin, 0)}.grant();
    for (const ItemInfo& item : std::exchange(items, {})) item.addItem();
    onGranted();
}
