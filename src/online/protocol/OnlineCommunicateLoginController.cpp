/*
 * Turns login, search and ranking calls into server requests, and their answers into events. The
 * answers come in on the network thread and are passed through `handOver`; two pieces of state,
 * `instance_` and `inLogin`, are atomic because that thread touches them directly. The time the
 * server was last heard is kept apart from any one connection and decides `IsConnecting`.
 */
#include "online/protocol/OnlineCommunicateLoginController.h"

#include "net/ShareNetWork.h"

using socketplugin::ShareNetWork;

namespace {

constexpr double kMillisecondsPerSecond = 1000;

socketplugin::CennterMessage& requests() {
    return ShareNetWork::instance().center;
}

}  // namespace

OnlineCommunicateLoginController& OnlineCommunicateLoginController::i() {
    if (auto* existing = instance_.load()) return *existing;
    return place<OnlineCommunicateLoginController>("OnlineCommunicateLoginController");
}

void OnlineCommunicateLoginController::whenCreated() {
    instance_ = this;
    // Only the ranking listeners are registered here, since their news comes without a request
    // from this class. The connect, login and search listeners are passed as `this` with their
    // requests.
    auto& messenger = ShareNetWork::instance().session.itsMessenger;
    messenger.setRankListener(this);
    messenger.setRewardedRankListener(this);
}

void OnlineCommunicateLoginController::whenDestroyed() {
    // Clearing the pointer makes `Reconnected` do nothing and lets `i()` place a new controller.
    // With the time back at 0, the server counts as lost once the run is 20 s old, until it is
    // heard again.
    instance_ = nullptr;
    LastConnectedTime = 0;
}

bool OnlineCommunicateLoginController::IsConnecting() {
    // If the server was last heard at 100 s, this is true at 119.9 s and false from 120 s on.
    return gameTime().realNow() - LastConnectedTime < kLongestSilence;
}

// The time is not atomic, so it is written by a task posted to the main thread, not by the
// caller's thread. Without a controller the news is dropped.
void OnlineCommunicateLoginController::Reconnected() {
    if (auto* controller = instance_.load()) {
        controller->ExecuteOnMainThread.post([] { LastConnectedTime = gameTime().realNow(); });
    }
}

void OnlineCommunicateLoginController::InitializeConnect() {
    // The flag is set by `doneconnect`, not here, so a caller can try again for as long as nothing
    // has arrived.
    if (initialized) return;
    requests().callinitialize(this);
    const auto& session = ShareNetWork::instance().session;
    debugLog("{} Server-Push: InitializeConnect {}", session.hostname, session.port);
}

void OnlineCommunicateLoginController::Login(const FOnLogin::PlayerInformation& info) {
    requests().calllogin(this, modeldevice(), info.name, info.weaponID, info.hatID, info.winRate,
                         info.winStreak, info.countryCode);
}

void OnlineCommunicateLoginController::LogOut() {
    // Testing and clearing are one step, so repeated calls send one logout for each answered
    // login.
    if (inLogin.exchange(false)) requests().calllogout(modeldevice());
}

void OnlineCommunicateLoginController::joinSearchMatch(MatchType matchType, std::int64_t coins, int winrate,
                                                       int winstreak, int weaponid, int hatid) {
    // The request takes the stake after the win rate and streak, while this method takes it first.
    // The numbers convert silently, so check the order when changing either.
    requests().calljoinmatch(this, modeldevice(), static_cast<std::uint8_t>(matchType), winrate, winstreak,
                             coins, weaponid, hatid);
}

void OnlineCommunicateLoginController::leaveseachmatch(MatchType id) {
    requests().callleavematch(modeldevice(), static_cast<std::uint8_t>(id));
}

void OnlineCommunicateLoginController::updateUserName(const std::string& username) {
    requests().changename(username, modeldevice());
}

void OnlineCommunicateLoginController::doneconnect() {
    handOver([this] { initialized = true; });
}

void OnlineCommunicateLoginController::donelogin() {
    // Set at once on the network thread, ahead of the event, so `LogOut` already works before the
    // listeners of `onDoneLogin` have run.
    inLogin.store(true);
    handOver([this] { onDoneLogin(); });
}

void OnlineCommunicateLoginController::doneseachmatch(const std::string& country, const std::string& name,
                                                      int weaponid, int hatid, int winrate, int winstreak,
                                                      double lagTime) {
    // The strings are copied into the closure, because the references need not outlive this call.
    // The lag changes from milliseconds to seconds: 250 becomes 0.25.
    handOver([=, this] {
        onDoneSearchMatch({.countryCode = country,
                           .name = name,
                           .weaponID = weaponid,
                           .hatID = hatid,
                           .winRate = winrate,
                           .winStreak = winstreak,
                           .pairedRealTime = gameTime().realNow(),
                           .lagTime = lagTime / kMillisecondsPerSecond});
    });
}

void OnlineCommunicateLoginController::donerewardedrank(std::uint8_t id) {
    handOver([this, id] { onDoneRewarded(id); });
}

// Carries no rows: listeners fetch them from `ShareNetWork`, as `FOnTopPlayer::getRanking` does.
void OnlineCommunicateLoginController::doneranking() {
    handOver([this] { onDoneRanking(); });
}
