/*
 * Keeps the server's status in a preference, and guards three start-up steps with flags that let
 * each run once. `IPPortConnected` turns true in the endpoint's callback, not when the request is
 * made.
 */
#include "online/protocol/FOnStatus.h"

#include "core/prefs/GamePreference.h"
#include "online/protocol/FOnTopPlayer.h"
#include "online/protocol/GlobalOnlineFunction.h"

namespace {

const GameIntegerPreference kStatus{FOnStatus::ServerStatusKey, FOnStatus::kOpen};

}  // namespace

void FOnStatus::Init() {
    // The flag goes up before the request is made, so a request that gets no answer is not
    // repeated by a second call.
    if (std::exchange<bool>(initialized, true)) return;
    GlobalOnlineFunction::requestServerStatus(SetServerStatus);
}

void FOnStatus::IPPortInitialize() {
    if (std::exchange<bool>(IPPortInitialized, true)) return;
    GlobalOnlineFunction::callIPPort([] { IPPortConnected = true; });
}

void FOnStatus::ResetTopRank() {
    if (std::exchange<bool>(_ResetTopRank, true)) return;
    FOnTopPlayer::setPlayerList(std::nullopt);
}

int FOnStatus::GetServerStatus() {
    return kStatus.getValue();
}

void FOnStatus::SetServerStatus(int Status) {
    kStatus.setValue(Status);
}
