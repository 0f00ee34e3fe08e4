#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/util/BlankBehaviour.h"

/// Finds the player's country by asking four web services at the same time.
class GetCountryID {
public:
    /// From a service's response to the code in it, or to the empty text.
    using Condition = std::function<std::string(const std::string& response)>;

    struct IPTracerAsset {
        std::string url;
        Condition condition;
    };

    /// The services of the settings. Where one is not set, the game server stands in.
    static std::vector<IPTracerAsset> tracers();

    /// `onCompleted` gets the first answer that is not blank, if any comes. Does nothing while a lookup runs.
    static void getCountryID(std::function<void(const std::string& answer)> onCompleted);

private:
    using Completion = std::function<void(std::optional<std::string> answer)>;

    static Routine readWebsiteData(std::string url, Condition condition, Completion onComplete);
    static void endLookup();

    /// Runs the requests; empty between lookups.
    static inline Ref<BlankBehaviour> host_;
};
