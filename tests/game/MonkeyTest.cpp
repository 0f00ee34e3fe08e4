#include <map>

#include <malloc.h>

#include "engine/physics/Physics.h"
#include "support/GameTest.h"
#include "support/Monkey.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr float kRoundSeconds = 120;
/// Caches that fill as things are first seen, such as the clips' bindings, stay below this.
constexpr std::size_t kHeapSlack = 2 << 20;

/// tools/soak asks for longer runs and other seeds.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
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

TEST_P(MonkeyTest, BreaksNothingAndIsNeverTrapped) {
    const int rounds =
        fromEnvironment("QUIVERLING_MONKEY_MINUTES", 10) * 60 / static_cast<int>(kRoundSeconds);
    Monkey monkey(*game, options.seed);
    std::size_t settledHeap = 0;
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
        if (round == rounds / 4) settledHeap = heapInUse();
    }
    debugLog("Heap: {} kB after a quarter of the run, {} kB at its end", settledHeap >> 10,
             heapInUse() >> 10);
    if (!HasFailure()) {
        EXPECT_LT(heapInUse(), settledHeap + kHeapSlack);
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values(Purse::Poor, Purse::Rich),
                         testing::PrintToStringParamName());

}  // namespace
