#include "menus/start/StartScreenNotificationController.h"

#include <algorithm>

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
constexpr char kQueueField[] = "value";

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
        if (index >= 0 && index < std::ssize(Notifications)) kinds.push_back(&Notifications[index]);
    }
    return kinds;
}

}  // namespace

void StartScreenNotificationController::InitNotification() {
    if (std::exchange(initialized, true)) return;
    GlobalFunction::requestStartScreenNotificationQueue(SetNotificationQueue);
}

std::vector<int> StartScreenNotificationController::GetNotificationQueue() {
    InitNotification();
    const auto record = nlohmann::json::parse(prefs().getString(kQueueKey), nullptr, false);
    const auto queue = record.find(kQueueField);
    const bool readable = queue != record.end() && queue->is_array() &&
                          std::ranges::all_of(*queue, &nlohmann::json::is_number_integer);
    return readable ? queue->get<std::vector<int>>() : std::vector{0, 1, 2};
}

void StartScreenNotificationController::SetNotificationQueue(const std::vector<int>& queue) {
    prefs().setString(kQueueKey, nlohmann::json{{kQueueField, queue}}.dump());
    prefs().save();
}

void StartScreenNotificationController::ShowNotification() {
    const std::vector<const Kind*> kinds = kindsOf(GetNotificationQueue());
    const int length = static_cast<int>(kinds.size());
    const int tries = count == kNoneShown ? length : length - 1;

    for (int step = 1; step <= tries; ++step) {
        const int place = (count + step) % length;
        const int offers = kinds[place]->NotificationCount();
        debugLog("Show notification{}_{}", count, offers);
        if (offers <= 0) continue;

        kinds[place]->ShowNotification();
        count = place;
        return;
    }
    debugLog("Show nothing");
}
