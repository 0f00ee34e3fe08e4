/*
 * Turns each client call into one command and sends it over the session's UDP connection with
 * reliable delivery. No call returns a result: login and match search register a listener for what
 * comes back, and the others only send. `callinitialize` comes first, since it starts the
 * connection.
 */
#include "net/CennterMessage.h"

#include "net/codec/Compose.h"
#include "net/connection/Session.h"

namespace socketplugin {
namespace {

// The field types are deduced from the arguments, so a `std::uint8_t` widened to `int` on the way
// would reach `compose` as a different type.
template <class... Fields>
void request(Session& session, ClientCommand command, const Fields&... fields) {
    session.sendMessageUDP(compose(command, fields...), Delivery::Reliable);
}

}  // namespace

void CennterMessage::callinitialize(connectListener* con) {
    // Set before connecting, so that no early event finds the listener missing.
    session_.connlistener.set(con);
    session_.ConnectUDP(true);
}

void CennterMessage::calllogin(loginListenner* log, std::string_view modeldevice, std::string_view name,
                               int weaponid, int hatid, int winrate, int winstreak,
                               std::string_view countrycode) {
    // Registered before the request is sent, for the same reason.
    session_.itsMessenger.setloginListenner(log);
    request(session_, ClientCommand::Login, modeldevice, name, weaponid, hatid, winrate, winstreak,
            countrycode);
}

void CennterMessage::calllogout(std::string_view modeldevice) {
    request(session_, ClientCommand::Logout, modeldevice);
}

void CennterMessage::calljoinmatch(seachmatchListener* seach, std::string_view modeldevice, std::uint8_t id,
                                   int winrate, int winstreak, std::int64_t coins, int weaponid, int hatid) {
    session_.itsMessenger.setSeachMatchListener(seach);
    // The fields do not follow the parameters: `id` comes third in the call but is sent after
    // `coins`.
    request(session_, ClientCommand::JoinMatch, modeldevice, winrate, winstreak, coins, id, weaponid, hatid);
}

void CennterMessage::callleavematch(std::string_view modeldevice, std::uint8_t id) {
    request(session_, ClientCommand::LeaveMatch, modeldevice, id);
}

void CennterMessage::changename(std::string_view name, std::string_view modeldevice) {
    // The device goes first here as in the other commands, although the parameters have the name
    // first.
    request(session_, ClientCommand::ChangeName, modeldevice, name);
}

void CennterMessage::callputscore(std::string_view modeldevice, int score, std::uint8_t idscore) {
    request(session_, ClientCommand::PutScore, modeldevice, score, idscore);
}

void CennterMessage::callusingitem(std::string_view modeldevice, std::uint8_t item, double heath) {
    request(session_, ClientCommand::UsingItem, modeldevice, item, heath);
}

void CennterMessage::callbehit(std::string_view modeldevice, std::uint8_t iddamage, double heath) {
    // The health precedes the damage id, while `callusingitem` sends its item before the health.
    // The compiler would accept either order, so a swap would go unnoticed here.
    request(session_, ClientCommand::BeHit, modeldevice, heath, iddamage);
}

void CennterMessage::callchat(std::string_view modeldevice, std::string_view text) {
    request(session_, ClientCommand::Chat, modeldevice, text);
}

}  // namespace socketplugin
