#pragma once

#include <cstdint>

namespace socketplugin {

/// The first byte of a client's frame. docs/PROTOCOL.md lists the payloads.
enum class ClientCommand : std::uint8_t {
    Login = 1,
    Logout = 2,
    JoinMatch = 10,
    LeaveMatch = 11,
    ChangeName = 12,
    PutScore = 50,
    UsingItem = 51,
    BeHit = 52,
    Chat = 53,
    Ack = 97,
    Keepalive = 105,
};

/// The first byte of a server's frame.
enum class ServerCommand : std::uint8_t {
    LoginReply = 1,
    Ranking = 2,
    OnlineNumber = 3,
    RewardedRank = 4,
    UpdateOnlineNumber = 5,
    MatchFound = 10,
    EnemyScore = 50,
    EnemyItem = 51,
    EnemyBeHit = 52,
    Chat = 53,
    UnavailableTable = 54,
    GameOver = 60,
    Ack = 97,
    KeepaliveReply = 127,
};

enum class MatchType : std::uint8_t { Survival = 0, Countdown = 1 };

/// The first byte of a GameOver. Any value but 0 means that somebody won.
enum class GameOverKind : std::uint8_t { Draw = 0, Decided = 1 };

inline constexpr std::uint16_t kDefaultPort = 9999;

}  // namespace socketplugin
