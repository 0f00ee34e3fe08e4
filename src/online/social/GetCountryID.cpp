/*
 * Runs one request per service as routines on a single host node, which outlives scene changes.
 * Each response goes through its service's pattern, and the result goes to a completion that all
 * the requests share. The first code found, or the last failure, destroys the host and with it the
 * requests still running.
 */
#include "online/social/GetCountryID.h"

#include <re2/re2.h>

#include "core/services/ServiceSettings.h"
#include "engine/base/Letters.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/World.h"

namespace {

/// Where each service has the code, in the order of `ServiceOptions::countryLookups`.
constexpr std::array kPatterns{
    R"("country"(.*?),)",
    R"("countryCode"(.*?),)",
    R"("countryCode"(.*?),)",
    "Your Country Code: <b>(.*?)</b>",
};

// Takes the pattern's group and trims punctuation from both ends: "countryCode":"DE", is captured
// as :"DE" and becomes DE. Without a match the text stays empty, where npos + 1 wraps to 0 and the
// erasures do no harm.
std::string extract(const char* pattern, const std::string& response) {
    constexpr char kPunctuation[] = " :\",";
    std::string found;
    RE2::PartialMatch(response, pattern, &found);
    found.erase(found.find_last_not_of(kPunctuation) + 1);
    found.erase(0, found.find_first_not_of(kPunctuation));
    return found;
}

std::string gameServerSite() {
    return fmt::format("http://{}:{}/", serviceSettings().serverAddress, serviceSettings().serverPort);
}

std::string addressOf(std::size_t service) {
    const std::string& configured = serviceSettings().countryLookups[service];
    return configured.empty() ? fmt::format("{}country/{}", gameServerSite(), service) : configured;
}

}  // namespace

std::vector<GetCountryID::IPTracerAsset> GetCountryID::tracers() {
    std::vector<IPTracerAsset> services;
    for (std::size_t i = 0; i < kPatterns.size(); ++i) {
        services.push_back({addressOf(i), std::bind_front(extract, kPatterns[i])});
    }
    return services;
}

void GetCountryID::getCountryID(std::function<void(const std::string&)> onCompleted) {
    if (host_) return;
    Node& node = world().addNode("Get Country ID");
    world().keepAcrossScenes(node);
    auto& host = node.add<BlankBehaviour>();
    host_ = host;

    const auto services = tracers();
    // Set to the full number before any request starts, so that an early failure cannot pass for
    // the last one. It is shared because each request holds its own copy of the completion.
    const auto pending = std::make_shared<std::size_t>(services.size());
    const auto onResult = [pending, onCompleted](std::optional<std::string> answer) {
        // The lookup ends before the answer is handed on, so host_ is already empty when
        // onCompleted runs.
        if (--*pending == 0 || answer) endLookup();
        if (answer) onCompleted(*answer);
    };
    for (const auto& [url, condition] : services) {
        // A request that completes while it is being started may have ended the lookup, and the
        // host with it.
        if (host_) host.start(readWebsiteData(url, condition, onResult));
    }
}

Routine GetCountryID::readWebsiteData(std::string url, Condition condition, Completion onComplete) {
    // The game server is near by, where a proxy could not reach it.
    WebRequest request(url, {.withoutProxy = url.starts_with(gameServerSite())});
    co_await request.finished();
    const std::string answer = condition(request.text());
    onComplete(isBlankText(answer) ? std::nullopt : std::optional(answer));
}

void GetCountryID::endLookup() {
    host_->stopRoutines();
    host_->node().destroy();
    host_ = nullptr;
}
