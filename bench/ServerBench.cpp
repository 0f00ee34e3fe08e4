#include <fstream>
#include <list>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include "net/codec/Compose.h"
#include "net/codec/Frame.h"
#include "server/GameServer.h"
#include "server/Server.h"
#include "server/support/ManualClock.h"
#include "server/support/TestPlayer.h"

namespace {

using namespace socketplugin;
using namespace std::chrono_literals;

double millisecondsNow() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Hears health reports whose "health" is the moment they were sent.
class Stopwatch : public behitListener {
public:
    std::vector<double> sortedDelays() {
        const std::scoped_lock lock(mutex_);
        std::ranges::sort(delays_);
        return delays_;
    }

private:
    void donebehit(double sentAt, std::uint8_t) override {
        const double delay = millisecondsNow() - sentAt;
        const std::scoped_lock lock(mutex_);
        delays_.push_back(delay);
    }

    std::mutex mutex_;
    std::vector<double> delays_;
};

/// Every client holds a few descriptors.
void allowManyOpenFiles() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// From one client's call to its competitor's listener, over loopback, with real clients in matches that each
/// report twice a second. An iteration is one report.
void relayDelay(benchmark::State& state) {
    allowManyOpenFiles();
    const server::Server server({.port = 0, .matchLength = 1h});
    Stopwatch stopwatch;
    std::list<TestPlayer> players;
    for (int i = 0; i < state.range(); ++i) {
        TestPlayer& player =
            players.emplace_back(fmt::format("{:029}", i), server.port(), makeSystemPlatform());
        player.client.session.itsMessenger.setbehitListener(&stopwatch);
        while (player.client.session.connectState() != UdpConnectState::Connected) std::this_thread::yield();
        player.login();
        player.heard.await(2);
        player.search(MatchType::Countdown);
    }
    for (TestPlayer& player : players) player.heard.await(1);

    auto reporter = players.begin();
    auto due = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::this_thread::sleep_until(due += std::chrono::microseconds(500ms) / state.range());
        reporter->client.center.callbehit(reporter->device, 0, millisecondsNow());
        if (++reporter == players.end()) reporter = players.begin();
    }
    std::this_thread::sleep_for(2s);

    const std::vector<double> delays = stopwatch.sortedDelays();
    if (std::ssize(delays) != state.iterations()) return state.SkipWithError("reports were lost");
    state.counters["median_ms"] = delays[delays.size() / 2];
    state.counters["p99_ms"] = delays[delays.size() * 99 / 100];
    state.counters["worst_ms"] = delays.back();
}
BENCHMARK(relayDelay)->ArgName("clients")->Arg(500)->Iterations(12'000)->UseRealTime();

double residentMegabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(getpagesize()) / (1 << 20);
}

/// Noise, the first parts of frames that never end, and well-formed requests from ever new devices.
std::vector<Datagram> junk(std::mt19937& random) {
    const auto anyId = [&] { return static_cast<std::int32_t>(random() >> 1); };
    const auto wellFormed = [&](ClientCommand command, const auto&... fields) {
        Message message = compose(command, std::to_string(random()), fields...);
        message.setIDAck(anyId());
        return cutIntoDatagrams(writeClientFrame(message, 0), anyId());
    };
    switch (random() % 8) {
        case 0: return wellFormed(ClientCommand::Login, "name", 0, 0, 0, 0, "US");
        case 1: return wellFormed(ClientCommand::JoinMatch, 0, 0, std::int64_t{1000}, std::uint8_t{0}, 0, 0);
        case 2: return wellFormed(ClientCommand::Chat, "hello");
        case 3: return {cutIntoDatagrams(Bytes(kMostParts * kChunkSize), anyId()).front()};
        default:
            std::vector<Datagram> noise(1);
            std::ranges::generate(noise.front(), std::ref(random));
            return noise;
    }
}

/// The server's memory after each quarter of a flood that lasts 600 s of its time, straight into its datagram
/// path and from a new address every time. The tables fill within the first quarter, the ranking last, as
/// the players it has dropped forfeit their matches; then the figures stay level.
void memoryUnderJunk(benchmark::State& state) {
    constexpr int kJunkPerTick = 1000;
    ManualClock clock;
    server::GameServer game(clock, {}, 90s, [](server::Address, ByteView) {});
    std::mt19937 random(1);
    benchmark::IterationCount sent = 0;
    for (auto _ : state) {
        const server::Address from{static_cast<std::uint32_t>(random()),
                                   static_cast<std::uint16_t>(random())};
        for (const Datagram& datagram : junk(random)) game.receive(from, datagram);
        if (++sent % kJunkPerTick == 0) {
            clock.time += server::GameServer::kTickPeriod;
            game.tick();
        }
        if (const auto quarter = state.max_iterations / 4; sent % quarter == 0) {
            state.counters[fmt::format("quarter{}_MB", sent / quarter)] = residentMegabytes();
        }
    }
}
BENCHMARK(memoryUnderJunk)->Iterations(6'000'000);

}  // namespace
