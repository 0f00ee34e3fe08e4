/*
 * Reads a client's message into a typed request: the device id first, then a body laid out
 * according to the command. Each read takes the next field off the message, so the order of the
 * calls is the wire format and must not change.
 */
#include "server/Requests.h"

#include <utf8.h>

#include "net/codec/myIO.h"

namespace server::request {
namespace {

using namespace socketplugin::myIO;
using socketplugin::ClientCommand;
using socketplugin::MalformedPayload;

constexpr std::size_t kLongestDeviceId = 128;
// In characters.
constexpr int kLongestName = 32;
constexpr int kLongestCountry = 2;
constexpr int kLongestChatLine = 64;

std::string readCut(Message& message, int characters) {
    // The text is read whole even when it is cut, so that the next field starts at the right
    // place. Characters are counted, not bytes: a limit of 2 turns "éàb" into "éà", which is four
    // bytes.
    const std::string text = readText(message);
    auto end = text.begin();
    for (; characters > 0 && end != text.end(); --characters) utf8::unchecked::next(end);
    return {text.begin(), end};
}

Login readLogin(Message& message) {
    std::string name = readCut(message, kLongestName);
    // Weapon, character, win rate and streak: every search brings them again.
    message.buffer_data.read(4 * sizeof(std::int32_t));
    return {{std::move(name), readCut(message, kLongestCountry)}};
}

JoinMatch readJoinMatch(Message& message) {
    JoinMatch join;
    join.entry.winRate = readInt(message);
    join.entry.winStreak = readInt(message);
    join.entry.stake = readLong(message);
    join.type = MatchType{readByte(message)};
    join.entry.weaponId = readInt(message);
    join.entry.hatId = readInt(message);
    // The cast accepts any byte, so an unknown kind has to be stopped here.
    if (join.type > MatchType::Countdown) throw MalformedPayload("an unknown kind of match");
    return join;
}

decltype(Request::body) readBody(Message& message) {
    switch (ClientCommand{message.command_action}) {
        case ClientCommand::Login: return readLogin(message);
        case ClientCommand::Logout: return Logout{};
        case ClientCommand::JoinMatch: return readJoinMatch(message);
        case ClientCommand::LeaveMatch: return LeaveMatch{};
        case ClientCommand::ChangeName: return ChangeName{readCut(message, kLongestName)};
        // Initializers in braces are evaluated from left to right, which function arguments are
        // not, so the fields are read in order.
        case ClientCommand::PutScore: return PutScore{readInt(message), readByte(message)};
        case ClientCommand::UsingItem: return UsingItem{readByte(message), readDouble(message)};
        case ClientCommand::BeHit: return BeHit{readDouble(message), readByte(message)};
        case ClientCommand::Chat: return Chat{readCut(message, kLongestChatLine)};
        default: throw MalformedPayload("an unknown command");
    }
}

}  // namespace

Request read(Message& message) {
    std::string device = readText(message);
    // This limit is in bytes, and a longer id is refused, not cut, since two cut ids could become
    // the same player.
    if (device.empty() || device.size() > kLongestDeviceId) throw MalformedPayload("an impossible device id");
    return {std::move(device), readBody(message)};
}

}  // namespace server::request
