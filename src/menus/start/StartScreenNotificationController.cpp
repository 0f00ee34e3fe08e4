/*
 * Picks the next offer by walking round a queue of indices into `Notifications`, starting after
 * the place shown last. The queue lives in the preferences, where a configuration source may
 * replace it, while the place is remembered only for the run. Each kind supplies one function that
 * counts its offers and one that shows them.
 */
#include "menus/start/StartScreenNotificationController.h"

#include <nlohmann/json.hpp>

#include "core/services/GlobalFunction.h"
#include "engine/base/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "menus/offers/BuyArmorNotificationController.h"
#include "menus/offers/CharacterFreeTrialController.h"
#include "menus/rewards/FreeVideoBenefitController.h"

namespace {

using Kind = StartScreenNotificationController::NotificationInfo;

const std::string StartScreenNotificationKey = "SSN";
const std::string kQueueKey = StartScreenNotificationKey + "queue";

/// The queue as it is stored: {"value":[0,1,2]}.
struct QueueArray {
    // Also the fallback queue. The numbers are positions in `Notifications`, so reordering that
    // table changes the meaning of queues already stored.
    std::vector<int> value{0, 1, 2};
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(QueueArray, value)

constexpr Kind Notifications[] = {
    {"N_BC", BuyArmorNotificationController::GetNotificationLength,
     BuyArmorNotificationController::ShowNotification},
    {"N_FP", [] { return FreeVideoBenefitController::isAvailable() ? 1 : 0; },
     [] { FreeVideoBenefitController::ShowNotification(); }},
    {"N_NC", CharacterFreeTrialController::getNotificationCount,
     [] { CharacterFreeTrialController::ShowNotification(); }},
};

std::vector<const Kind*> kindsOf(const std::vector<int>& queue) {
    std::vector<const Kind*> kinds;
    for (const int index : queue) {
        // A queue of 0, 7, 2 yields two kinds, and later places count within that shortened list.
        if (index >= 0 && index < std::ssize(Notifications)) kinds.push_back(&Notifications[index]);
    }
    return kinds;
}

}  // namespace

void StartScreenNotificationController::InitNotification() {
    // The flag is set before the request goes out, so a request that brings no answer is not
    // repeated in this run.
    if (std::exchange<bool>(initialized, true)) return;
    GlobalFunction::requestStartScreenNotificationQueue(SetNotificationQueue);
}

std::vector<int> StartScreenNotificationController::GetNotificationQueue() {
    InitNotification();
    try {
        // Text that does not parse, lacks the "value" key or holds another type throws, and the
        // default is returned.
        return nlohmann::json::parse(prefs().getString(kQueueKey)).get<QueueArray>().value;
    } catch (const nlohmann::json::exception&) {
        return QueueArray{}.value;
    }
}

void StartScreenNotificationController::SetNotificationQueue(const std::vector<int>& queue) {
    prefs().setString(kQueueKey, nlohmann::json(QueueArray{queue}).dump());
    prefs().save();
}

void StartScreenNotificationController::ShowNotification() {
    const std::vector<const Kind*> kinds = kindsOf(GetNotificationQueue());
    const int length = static_cast<int>(kinds.size());
    // Once something has been shown, a full round would end on it again, so there is one try
    // fewer. With three kinds and `count` 1, places 2 and 0 are tried; at the start, 0, 1 and 2.
    // An empty queue gives no tries, so the remainder below never divides by zero.
    const int tries = count == kNoneShown ? length : length - 1;

    for (int step = 1; step <= tries; ++step) {
        const int place = (count + step) % length;
        const int offers = kinds[place]->NotificationCount();
        debugLog("Show notification{}_{}", count, offers);
        if (offers <= 0) continue;

        kinds[place]->ShowNotification();
        // Moved only when something is shown; a fruitless round keeps the place.
        count = place;
        return;
    }
    debugLog("Show nothing");
}
