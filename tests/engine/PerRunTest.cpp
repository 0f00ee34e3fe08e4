/*
 * Changes static values during one engine run, restarts the engine and checks that each is back at
 * its first value, although the statics themselves live on through both runs.
 */
#include "engine/base/PerRun.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

struct Visits {
    static inline PerRun<int> count = 0;
    static inline PerRun<std::vector<std::string>> places{std::vector<std::string>{"start"}};
};

/// Built on first use in a run, as the game's tables are.
std::vector<int>& table() {
    static PerRun<std::vector<int>> built;
    // Empty stands for not built yet, so once a restart has emptied the vector, the next call
    // fills it again.
    if (built.empty()) built = {1, 2, 3};
    return built;
}

using PerRunTest = EngineTest;

TEST_F(PerRunTest, LastsUntilTheNextEngineStartsItAfresh) {
    ++Visits::count;
    Visits::places.push_back("shop");
    table().push_back(4);
    frames();
    EXPECT_EQ(Visits::count, 1);
    EXPECT_THAT(Visits::places, ElementsAre("start", "shop"));
    EXPECT_THAT(table(), ElementsAre(1, 2, 3, 4));

    restart();
    EXPECT_EQ(Visits::count, 0);
    EXPECT_THAT(Visits::places, ElementsAre("start"));
    EXPECT_THAT(table(), ElementsAre(1, 2, 3)) << "built anew";
}

}  // namespace
