#pragma once

#include <functional>

#include "engine/base/PerRun.h"
#include "engine/base/Service.h"

/// Says where the game server is and whether it is open. It answers on the main thread, at once or later or
/// never, through the callbacks kept in `GlobalOnlineFunction`.
class ConfigurationSource : public Service<ConfigurationSource> {
public:
    virtual ~ConfigurationSource() = default;

    virtual void fetchServerStatus() = 0;
    virtual void fetchEndpoint() = 0;
};

/// The hooks for the configuration source. A new request replaces the one before.
struct GlobalOnlineFunction {
    static inline PerRun<std::function<void(int status)>> returnValuestatusserver;
    /// To be called once the transport has its endpoint.
    static inline PerRun<std::function<void()>> onSuccessIPPort;

    static void requestServerStatus(std::function<void(int status)> returnValue) {
        returnValuestatusserver = std::move(returnValue);
        if (auto* source = ConfigurationSource::provided()) source->fetchServerStatus();
    }

    static void callIPPort(std::function<void()> onSuccess) {
        onSuccessIPPort = std::move(onSuccess);
        if (auto* source = ConfigurationSource::provided()) source->fetchEndpoint();
    }
};
