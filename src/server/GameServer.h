#pragma once

#include "server/Requests.h"
#include "server/lobby/Roster.h"

namespace server {

/// The game server without sockets or threads: datagrams and time go in, datagrams come out.
class GameServer {
public:
    /// How often tick() wants to be called.
    static constexpr Milliseconds kTickPeriod{100};

    /// `dataFolder` keeps the ranking between runs, unless it is empty. Throws when it cannot be made.
    GameServer(const Clock& clock, const std::filesystem::path& dataFolder, Milliseconds countdownDuration,
               SendDatagram sendDatagram);
    ~GameServer();

    /// Takes any bytes from anybody.
    void receive(Address from, ByteView datagram);
    void tick();

private:
    void onRequest(Address from, Message& message);
    PlayerPtr meet(const std::string& device);
    bool isNewRun(const Player& player, Address from, const Message& message) const;
    void follow(Player& player, Address from, const Message& message);

    void onMove(const PlayerPtr& player, const request::Move& move, std::int32_t order);
    void on(const PlayerPtr& player, const request::Login& login);
    void on(const PlayerPtr& player, const request::Logout&);
    void on(const PlayerPtr& player, const request::JoinMatch& join);
    void on(const PlayerPtr& player, const request::LeaveMatch&);
    void onReport(const Player& player, const request::Report& report, std::int32_t order);
    void setProfile(Player& player, Profile profile);

    void dropSilentPlayers();
    void closeTheDay();
    void broadcastOnlineNumbers();
    void tellReward(const PlayerPtr& player);
    Message onlineNumbers(socketplugin::ServerCommand command) const;

    const Clock& clock_;
    DataFolder data_;
    Courier courier_;
    Roster roster_;
    Leaderboard leaderboard_;
    Arena arena_;
    Milliseconds lastBroadcast_;
};

}  // namespace server
