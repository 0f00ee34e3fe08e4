#include <map>

#include <malloc.h>

#include "engine/audio/Mixer.h"
#include "engine/draw/Screen.h"
#include "engine/physics/Physics.h"
#include "support/GameTest.h"
#include "support/Monkey.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr float kRoundSeconds = 120;
/// Caches that fill as things are first seen, such as the clips' bindings, stay below this. The decoded clips
/// and the room that the frame's batches keep have bounds of their own, and are counted apart.
constexpr std::size_t kHeapSlack = 2 << 20;

/// tools/soak asks for longer runs and other seeds.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

enum class Purse { Poor, Rich };

std::ostream& operator<<(std::ostream& out, Purse purse) {
    return out << (purse == Purse::Poor ? "Poor" : "Rich");
}

class MonkeyTest : public GameTest, public testing::WithParamInterface<Purse> {
protected:
    MonkeyTest() {
        options.seed = fromEnvironment("QUIVERLING_MONKEY_SEED", 1);
        // Painting every frame makes a run some ten times slower, so only the soak asks for it: at the size
        // that is always seen, which the software renderer paints in half the time of 1280 x 720.
        if (fromEnvironment("QUIVERLING_MONKEY_PAINTED", 0)) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            options.painted = options.audible = true;
            settings.windowSize = Screen::kDesignSize;
        }
        restart();
        for (const std::string& name : resources().templateNames()) resources().loadTemplate(name);
    }

    /// What outlives a scene: each such node is there once, and nothing of the physics is.
    void expectNothingLeftBehind() {
        loadTestScene([](Node&) {});
        std::map<std::string, int> counts;
        for (const Node* node : world().root().subtree(Search::IncludeInactive)) {
            EXPECT_EQ(++counts[node->path()], 1) << node->path();
        }
        EXPECT_EQ(physics().bodyCount(), 0);
        game->load(scenes::kStart);
    }
};

/// The heap, and in it what has a bound of its own: the decoded clips (`Mixer::kDecodedBudget`) and the room
/// that the frame's batches keep (what the frames of the last few seconds used).
struct Heap {
    static Heap now(const Playtest& game) { return {heapInUse(), audio().decodedBytes(), game.batchBytes()}; }

    std::size_t rest() const { return total - decodedClips - batches; }

    std::size_t total;
    std::size_t decodedClips;
    std::size_t batches;
};

TEST_P(MonkeyTest, BreaksNothingAndIsNeverTrapped) {
    const int rounds =
        fromEnvironment("QUIVERLING_MONKEY_MINUTES", 10) * 60 / static_cast<int>(kRoundSeconds);
    Monkey monkey(*game, options.seed);
    Heap settled{};
    Heap most{};
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        if (GetParam() == Purse::Rich) {
            game->giveCoins(200'000);
            game->giveDiamonds(1500);
        }
        monkey.play(kRoundSeconds);
        const bool gotHome = monkey.findWayHome();
        if (!gotHome) snapshot("monkey-trapped");
        ASSERT_TRUE(gotHome) << "trapped in " << world().sceneName() << ", round " << round;
        EXPECT_EQ(gameTime().scale, 1);
        EXPECT_THAT(takeFaults(), testing::IsEmpty()) << "round " << round;

        expectNothingLeftBehind();
        wallClock().shift(std::chrono::hours(7));
        const Heap now = Heap::now(*game);
        most = {std::max(most.total, now.total), std::max(most.decodedClips, now.decodedClips),
                std::max(most.batches, now.batches)};
        if (round == rounds / 4) settled = now;
    }
    const Heap end = Heap::now(*game);
    debugLog(
        "Heap: {} kB after a quarter of the run, {} kB at its end, at most {} kB at a round's end. Of "
        "these, decoded clips {}, {}, at most {} kB; the batches' room {}, {}, at most {} kB",
        settled.total >> 10, end.total >> 10, most.total >> 10, settled.decodedClips >> 10,
        end.decodedClips >> 10, most.decodedClips >> 10, settled.batches >> 10, end.batches >> 10,
        most.batches >> 10);
    if (!HasFailure()) {
        EXPECT_LT(end.rest(), settled.rest() + kHeapSlack);
        // Between rounds only the music plays, which the budget has room for.
        EXPECT_LE(most.decodedClips, Mixer::kDecodedBudget);
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values(Purse::Poor, Purse::Rich),
                         testing::PrintToStringParamName());

}  // namespace
