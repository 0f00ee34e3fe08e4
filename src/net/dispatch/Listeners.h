#pragma once

#include <cstdint>
#include <string>

// How the game hears the server. Every operation is called on the network thread: a listener must not touch
// game state there, and hands its work to the main thread. Texts are valid UTF-8; numbers are as the server
// sent them, unchecked.
namespace socketplugin {

struct connectListener {
    virtual ~connectListener() = default;
    /// A datagram arrived, whatever it held.
    virtual void doneconnect() = 0;
};

struct loginListenner {
    virtual ~loginListenner() = default;
    /// The login was answered, and the counts of players online are stored.
    virtual void donelogin() = 0;
};

struct seachmatchListener {
    virtual ~seachmatchListener() = default;
    /// The competitor was found. The news is `lagtime` milliseconds old.
    virtual void doneseachmatch(const std::string& country, const std::string& name, int weaponid, int hatid,
                                int winrate, int winstreak, double lagtime) = 0;
};

struct getscoreListener {
    virtual ~getscoreListener() = default;
    virtual void donegetscore(int score, std::uint8_t idscore) = 0;
};

struct usingitemsupportenemyListener {
    virtual ~usingitemsupportenemyListener() = default;
    virtual void doneusingitemsupportenemy(std::uint8_t item, double heath) = 0;
};

struct behitListener {
    virtual ~behitListener() = default;
    virtual void donebehit(double heath, std::uint8_t iddamage) = 0;
};

struct chatListener {
    virtual ~chatListener() = default;
    virtual void donechat(const std::string& text) = 0;
};

struct gameoverListener {
    virtual ~gameoverListener() = default;
    /// This player has won when `deviceid` is their own.
    virtual void donewinlose(const std::string& deviceid, int s1, int s2) = 0;
    virtual void donedraw(int s1, int s2) = 0;
};

struct rankingListener {
    virtual ~rankingListener() = default;
    /// A new ranking is stored.
    virtual void doneranking() = 0;
};

struct rewardedrankListener {
    virtual ~rewardedrankListener() = default;
    /// The player finished a day at rank `id`, counted from 0.
    virtual void donerewardedrank(std::uint8_t id) = 0;
};

struct unavailabletableListener {
    virtual ~unavailabletableListener() = default;
    /// The server does not know the player's match.
    virtual void doneunavailable() = 0;
};

}  // namespace socketplugin
