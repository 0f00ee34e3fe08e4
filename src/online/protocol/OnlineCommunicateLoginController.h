#pragma once

#include <atomic>

#include "engine/base/PerRun.h"
#include "net/dispatch/Listeners.h"
#include "online/protocol/FOnFindCompetitor.h"
#include "online/protocol/FOnLogin.h"
#include "online/protocol/ProtocolController.h"

/// Connects, logs in and searches, and knows whether the server is still heard. It keeps no time limits and
/// retries nothing: that is for its callers.
class OnlineCommunicateLoginController : public ProtocolController,
                                         public socketplugin::connectListener,
                                         public socketplugin::loginListenner,
                                         public socketplugin::seachmatchListener,
                                         public socketplugin::rewardedrankListener,
                                         public socketplugin::rankingListener {
public:
    /// The seconds of silence after which the server counts as lost.
    static constexpr int kLongestSilence = 20;

    static OnlineCommunicateLoginController& i();

    /// Whether the server was heard lately. The start of the run counts as hearing it.
    static bool IsConnecting();
    /// From any thread: the server has just been heard.
    static void Reconnected();

    /// A datagram has arrived. Clear it to let `InitializeConnect` open a new connection.
    bool initialized = false;
    /// The server has answered the login.
    Transient<std::atomic<bool>> inLogin{false};

    Event<> onDoneLogin;
    Event<const FOnFindCompetitor::PairedInformation&> onDoneSearchMatch;
    Event<> onDoneRanking;
    /// With the rank at which the player ended a day, counted from 0.
    Event<std::uint8_t> onDoneRewarded;

    /// Connects on a new socket, unless `initialized`.
    void InitializeConnect();
    void Login(const FOnLogin::PlayerInformation& info);
    /// Sends nothing unless logged in.
    void LogOut();
    void joinSearchMatch(MatchType matchType, std::int64_t coins, int winrate, int winstreak, int weaponid,
                         int hatid);
    void leaveseachmatch(MatchType id);
    void updateUserName(const std::string& username);

    // On the network thread.

    void doneconnect() override;
    void donelogin() override;
    void doneseachmatch(const std::string& country, const std::string& name, int weaponid, int hatid,
                        int winrate, int winstreak, double lagTime) override;
    void donerewardedrank(std::uint8_t id) override;
    void doneranking() override;

private:
    void whenCreated() override;
    void whenDestroyed() override;

    static inline std::atomic<OnlineCommunicateLoginController*> instance_ = nullptr;
    /// In real seconds.
    static inline PerRun<double> LastConnectedTime = 0;
};
