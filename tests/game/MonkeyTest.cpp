#include <algorithm>
#include <map>

#include <malloc.h>

#include "engine/audio/Audio.h"
#include "engine/draw/Screen.h"
#include "engine/physics/Physics.h"
#include "support/GameTest.h"
#include "support/Monkey.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr float kRoundSeconds = 120;
/// Caches that fill as things are first seen, such as the clips' bindings, stay below this. The decoded
/// clips, the room that the frame's batches keep and the atlas's pages have bounds of their own, and are
/// counted apart.
constexpr std::size_t kHeapSlack = 2 << 20;
/// Room for both music tracks and a few effects, so that a run lets go of clips within its first minutes.
constexpr std::size_t kDecodedClipBudget = 12 << 20;
/// The batches keep room for what the frames of the last few seconds used: after this long on the start
/// scene, only what its own frames use, which at the size that is always seen stays below
/// `kMostSettledBatchRoom`. In play the busiest battles were seen to keep up to 1.5 MB, well within
/// `kMostBatchRoom`: room kept from every frame before, rather than the recent ones, passes that.
constexpr float kSettlingSeconds = 12;
constexpr std::size_t kMostSettledBatchRoom = 1 << 20;
constexpr std::size_t kMostBatchRoom = 4 << 20;
/// The pictures of sprites and glyphs: between scenes, one shared page of 2048 x 2048 pixels, and the pages
/// of large pictures, which are let go of beyond three quarters of that.
constexpr std::size_t kMostPictures = 32 << 20;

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
            options.decodedClipBudget = kDecodedClipBudget;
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

/// The heap, and in it what has a bound of its own: the decoded clips (`kDecodedClipBudget`) and the room
/// that the frame's batches keep, and the atlas's pages (`kMostPictures`). The rest may grow only by what
/// caches first see.
struct Heap {
    static Heap now(const Playtest& game) {
        return {heapInUse(), audio().decodedBytes(), game.batchBytes(), game.pictureBytes()};
    }

    std::size_t rest() const { return total - decodedClips - batches - pictures; }

    static Heap most(const Heap& one, const Heap& other) {
        return {std::max(one.total, other.total), std::max(one.decodedClips, other.decodedClips),
                std::max(one.batches, other.batches), std::max(one.pictures, other.pictures)};
    }

    std::size_t total;
    std::size_t decodedClips;
    std::size_t batches;
    std::size_t pictures;
};

TEST_P(MonkeyTest, BreaksNothingAndIsNeverTrapped) {
    // At least one round, so that a run of a minute has a heap to hold against.
    const int rounds =
        std::max(1, fromEnvironment("QUIVERLING_MONKEY_MINUTES", 10) * 60 / static_cast<int>(kRoundSeconds));
    const int settledRound = rounds / 4;
    Monkey monkey(*game, options.seed);
    Heap settled{};
    Heap most{};
    std::size_t mostBatchesInPlay = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        if (GetParam() == Purse::Rich) {
            game->giveCoins(200'000);
            game->giveDiamonds(1500);
        }
        monkey.play(kRoundSeconds);
        const bool gotHome = monkey.findWayHome();
        const std::size_t batchesInPlay = game->takeMostBatchBytes();
        EXPECT_LE(batchesInPlay, kMostBatchRoom)
            << "the room that the frame's batches keep in play, round " << round;
        mostBatchesInPlay = std::max(mostBatchesInPlay, batchesInPlay);
        if (!gotHome) snapshot("monkey-trapped");
        ASSERT_TRUE(gotHome) << "trapped in " << world().sceneName() << ", round " << round;
        EXPECT_EQ(gameTime().scale, 1);
        EXPECT_THAT(takeFaults(), testing::IsEmpty()) << "round " << round;

        expectNothingLeftBehind();
        if (options.painted) game->wait(kSettlingSeconds);
        wallClock().shift(std::chrono::hours(7));
        const Heap now = Heap::now(*game);
        // Between rounds only the music plays, which the budget has room for.
        EXPECT_LE(now.decodedClips, kDecodedClipBudget) << "the decoded clips, round " << round;
        EXPECT_LE(now.batches, kMostSettledBatchRoom)
            << "the room that the frame's batches keep on the start scene, round " << round;
        EXPECT_LE(now.pictures, kMostPictures) << "the atlas's pages, round " << round;
        most = Heap::most(most, now);
        if (round == settledRound) settled = now;
    }
    const Heap end = Heap::now(*game);
    const double minutes = std::max(rounds - 1 - settledRound, 1) * kRoundSeconds / 60;
    const double restGrowth =
        (static_cast<double>(end.rest()) - static_cast<double>(settled.rest())) / minutes;
    debugLog(
        "Heap: {} kB after a quarter of the run, {} kB at its end, at most {} kB at a round's end. Of these, "
        "decoded clips {}, {}, at most {} kB; the batches' room {}, {}, at most {} kB, "
        "in play at most {} kB; the atlas's pages {}, {}, at most {} kB; "
        "the rest {}, {} kB, {:.1f} kB a game minute",
        settled.total >> 10, end.total >> 10, most.total >> 10, settled.decodedClips >> 10,
        end.decodedClips >> 10, most.decodedClips >> 10, settled.batches >> 10, end.batches >> 10,
        most.batches >> 10, mostBatchesInPlay >> 10, settled.pictures >> 10, end.pictures >> 10,
        most.pictures >> 10, settled.rest() >> 10, end.rest() >> 10, restGrowth / 1024);
    if (!HasFailure()) {
        EXPECT_LT(end.rest(), settled.rest() + kHeapSlack) << "the rest of the heap";
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values(Purse::Poor, Purse::Rich),
                         testing::PrintToStringParamName());

}  // namespace
