#pragma once

#include <cstdint>
#include <string_view>

#include "net/dispatch/Listeners.h"

namespace socketplugin {

class Session;

/// The client's requests. Each is sent reliably, and none reports success or failure.
/// Texts are UTF-8. `modeldevice` is the device's unique identifier: the player's only credential.
class CennterMessage {
public:
    explicit CennterMessage(Session& session) : session_(session) {}

    /// Opens a new connection. `con` hears of every datagram from then on.
    void callinitialize(connectListener* con);
    void calllogin(loginListenner* log, std::string_view modeldevice, std::string_view name, int weaponid,
                   int hatid, int winrate, int winstreak, std::string_view countrycode);
    void calllogout(std::string_view modeldevice);
    /// Searches for a competitor. `id` is a MatchType and `coins` the stake.
    void calljoinmatch(seachmatchListener* seach, std::string_view modeldevice, std::uint8_t id, int winrate,
                       int winstreak, std::int64_t coins, int weaponid, int hatid);
    /// Gives up the search.
    void callleavematch(std::string_view modeldevice, std::uint8_t id);
    void changename(std::string_view name, std::string_view modeldevice);

    /// Reports the running total after a kill. `idscore` is 1 for a headshot.
    void callputscore(std::string_view modeldevice, int score, std::uint8_t idscore);
    /// `heath`, here and below, is the fraction of full health that is left.
    void callusingitem(std::string_view modeldevice, std::uint8_t item, double heath);
    void callbehit(std::string_view modeldevice, std::uint8_t iddamage, double heath);
    void callchat(std::string_view modeldevice, std::string_view text);

private:
    Session& session_;
};

}  // namespace socketplugin
