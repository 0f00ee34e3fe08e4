/*
 * Stamps a purchase as decimal text under the character's key and measures ownership from it. Ages
 * are subtracted as 64-bit integers and only then turned into float seconds, so a fresh purchase
 * is timed finely.
 */
#include "core/catalogue/ShopArmorList.h"
#include "core/prefs/Numbers.h"
#include "engine/base/WallClock.h"

namespace {

constexpr std::int64_t kNever = -1;
constexpr float kMillisecondsPerSecond = 1000;
constexpr float kAges = 0x1p63f;

/// Purchases are stamped in local milliseconds since the year 1 began.
std::int64_t currentMoment() {
    using namespace std::chrono;
    return (wallClock().now() - local_days(year(1) / January / 1)).count();
}

}  // namespace

void ShopArmorList::ArmorPref::buy() const {
    GameStringPreference{key}.setValue(std::to_string(currentMoment()));
}

float ShopArmorList::ArmorPref::getUsedTime() const {
    const std::int64_t age = currentMoment() - boughtAt();
    return age < 0 ? kAges : static_cast<float>(age) / kMillisecondsPerSecond;
}

float ShopArmorList::ArmorPref::getBuyTime() const {
    // At this size neighbouring floats lie more than an hour apart, so use `getUsedTime` for
    // durations.
    return static_cast<float>(boughtAt()) / kMillisecondsPerSecond;
}

std::int64_t ShopArmorList::ArmorPref::boughtAt() const {
    const auto moment = parseDecimal<std::int64_t>(GameStringPreference{key}.getValue());
    // Empty, unreadable or negative text gives -1, an age of some two thousand years.
    return moment && *moment >= 0 ? *moment : kNever;
}
