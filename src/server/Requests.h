#pragma once

#include <variant>

#include "server/match/Arena.h"

/// What clients ask of the server, read whole before anything is done about it. Texts are cut to their
/// limits.
namespace server::request {

struct Login {
    Profile profile;
};
struct Logout {};
struct JoinMatch {
    MatchType type;
    Entry entry;
};
struct LeaveMatch {};
struct ChangeName {
    std::string name;
};
struct PutScore {
    std::int32_t total;
    std::uint8_t kind;
};
struct UsingItem {
    std::uint8_t item;
    double health;
};
struct BeHit {
    double health;
    std::uint8_t cause;
};
struct Chat {
    std::string text;
};

/// Takes the player somewhere else.
using Move = std::variant<Login, Logout, JoinMatch, LeaveMatch>;
/// Tells of the player's match.
using Report = std::variant<PutScore, UsingItem, BeHit, Chat>;

struct Request {
    std::string device;
    std::variant<Move, Report, ChangeName> body;
};

/// Throws MalformedPayload for an unknown command, a missing field or an impossible value.
Request read(Message& message);

}  // namespace server::request
