/*
 * Turns the client's callbacks into lines of text that a test can compare as a whole. listenTo
 * registers the object for every listener type except connectListener, which has to be handed to
 * the client when it is initialized. Callbacks append through write under a mutex, and take and
 * await empty the same list, so a line is returned only once. On virtual time take is enough,
 * while await serves a client whose callbacks come from another thread.
 */
#pragma once

#include <algorithm>
#include <condition_variable>
#include <ostream>
#include <utility>

#include <fmt/core.h>

#include "net/ShareNetWork.h"

/// Every listener at once: it writes each call down as a line, such as "score 3 1". It must outlive its
/// client.
class Recorder : public socketplugin::connectListener,
                 public socketplugin::loginListenner,
                 public socketplugin::seachmatchListener,
                 public socketplugin::getscoreListener,
                 public socketplugin::usingitemsupportenemyListener,
                 public socketplugin::behitListener,
                 public socketplugin::chatListener,
                 public socketplugin::gameoverListener,
                 public socketplugin::rankingListener,
                 public socketplugin::rewardedrankListener,
                 public socketplugin::unavailabletableListener {
public:
    using Lines = std::vector<std::string>;

    void listenTo(socketplugin::Messenger& messenger) {
        messenger.setloginListenner(this);
        messenger.setSeachMatchListener(this);
        messenger.setScoreListener(this);
        messenger.setUsingitemEnemyListener(this);
        messenger.setbehitListener(this);
        messenger.setChatListener(this);
        messenger.setGameoverListener(this);
        messenger.setRankListener(this);
        messenger.setRewardedRankListener(this);
        messenger.setUnvaliableListener(this);
    }

    /// The lines since the last take.
    Lines take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(lines_, {});
    }

    /// For real sockets: waits until there are `count` lines, or gives up after a minute, and takes them.
    Lines await(std::size_t count) {
        // This may return more than `count` lines. After the minute it returns however many there
        // are, so the test's comparison shows what is missing.
        std::unique_lock lock(mutex_);
        written_.wait_for(lock, std::chrono::minutes(1), [&] { return lines_.size() >= count; });
        return std::exchange(lines_, {});
    }

    // Atomic, like the lag, because a test reads it without the mutex. doneconnect writes no line,
    // so these calls do not count towards await.
    std::atomic<int> datagrams = 0;
    // It stays at -1 until the first pairing.
    std::atomic<double> lag = -1;  ///< Of the latest pairing.

private:
    void doneconnect() override { ++datagrams; }
    void donelogin() override { write("login"); }
    void doneseachmatch(const std::string& country, const std::string& name, int weaponid, int hatid,
                        int winrate, int winstreak, double lagtime) override {
        // The lag is stored before the line is written, so a test that await wakes for the line
        // already sees it. The line leaves the lag out and is the same whatever the lag was.
        lag = lagtime;
        write(fmt::format("found {} {} {} {} {} {}", country, name, weaponid, hatid, winrate, winstreak));
    }
    void donegetscore(int score, std::uint8_t kind) override {
        // fmt prints a std::uint8_t as a number, not as a character, so no cast is needed here or
        // in the callbacks below.
        write(fmt::format("score {} {}", score, kind));
    }
    void doneusingitemsupportenemy(std::uint8_t item, double health) override {
        write(fmt::format("item {} {}", item, health));
    }
    void donebehit(double health, std::uint8_t cause) override {
        write(fmt::format("hit {} {}", health, cause));
    }
    void donechat(const std::string& text) override { write("chat " + text); }
    void donewinlose(const std::string& device, int s1, int s2) override {
        // The quotes keep an empty device visible in the line.
        write(fmt::format("winner '{}' {} {}", device, s1, s2));
    }
    void donedraw(int s1, int s2) override { write(fmt::format("draw {} {}", s1, s2)); }
    void doneranking() override { write("ranking"); }
    void donerewardedrank(std::uint8_t rank) override { write(fmt::format("rewarded {}", rank)); }
    void doneunavailable() override { write("unavailable"); }

    void write(std::string line) {
        const std::scoped_lock lock(mutex_);
        lines_.push_back(std::move(line));
        written_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable written_;
    Lines lines_;
};

namespace socketplugin {

/// So that a test's message shows a row of the ranking as the lobby would list it.
inline void PrintTo(const Ranking& row, std::ostream* out) {
    *out << fmt::format("Ranking({}, \"{}\", \"{}\", {})", row.i, row.name, row.countrycode, row.score);
}

}  // namespace socketplugin
