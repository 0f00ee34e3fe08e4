#pragma once

#include "online/protocol/FOnStatus.h"
#include "online/protocol/GlobalOnlineFunction.h"

/// Answers at once: the game server is where the settings say, and it is open.
class StandInConfiguration : public ConfigurationSource {
public:
    void fetchServerStatus() override { GlobalOnlineFunction::returnValuestatusserver(FOnStatus::kOpen); }
    void fetchEndpoint() override { GlobalOnlineFunction::onSuccessIPPort(); }
};
