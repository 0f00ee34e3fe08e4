#include "engine/draw/Atlas.h"
#include "engine/draw/BudgetClock.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Image.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Text.h"
#include "engine/draw/WarmUp.h"
#include "support/EngineTest.h"
#include "support/NoThreadsToStart.h"

namespace {

using namespace std::chrono_literals;

/// Takes that long on the budgets' clock each time it is painted, seen or not, and counts the times.
class SlowGraphic : public Graphic {
public:
    BudgetClock::Duration takes{};
    mutable int painted = 0;

    void draw(Painter&) const override {
        budgetClock().advance(takes);
        ++painted;
    }
};

class BackgroundTest : public EngineTest {
protected:
    /// A frame that has taken `logic` by the time that it is painted.
    void paint(BudgetClock::Duration logic = {}) {
        budgetClock().beginFrame();
        budgetClock().advance(logic);
        Painter(atlas, list).scene();
    }

    Atlas atlas{4};
    DrawList list;
};

TEST_F(BackgroundTest, AGlyphThatWaitsIsMadeOnlyInTheTimeThatTheFrameLeaves) {
    Node& label = world().addNode("Label");
    label.add<Text>("Headshot");
    SlowGraphic& slow = world().addNode("Slow").add<SlowGraphic>();
    paint();
    paint();
    label.setScale(0.5f);
    paint();  // Drawn from the size made, while its own waits for a frame that it stays in.
    const int made = atlas.rasterisedCount();

    const struct {
        BudgetClock::Duration logic, painting;
    } busy[] = {{0us, 2600us}, {2600us, 0us}, {1300us, 1300us}};
    for (const auto& [logic, painting] : busy) {
        slow.takes = painting;
        paint(logic);
        EXPECT_EQ(atlas.rasterisedCount(), made)
            << "no time to spare after "
            << std::chrono::duration<double, std::micro>(logic + painting).count() << " us";
    }
    slow.takes = 1200us;
    paint(1200us);
    EXPECT_GT(atlas.rasterisedCount(), made) << "made in what was left";
}

TEST_F(BackgroundTest, TheWarmUpTakesALittleOfEachFrame) {
    constexpr int kHidden = 10;
    world().addNode("Warm Up").add<WarmUp>().wholeScene = true;
    std::vector<SlowGraphic*> hidden;
    for (int i = 0; i < kHidden; ++i) {
        Node& node = world().addNode("Hidden");
        node.setActive(false);
        hidden.push_back(&node.add<SlowGraphic>());
        hidden.back()->takes = 300us;
    }
    const auto rehearsed = [&] {
        int count = 0;
        for (const SlowGraphic* graphic : hidden) count += graphic->painted;
        return count;
    };
    paint();
    std::vector<int> perFrame;
    for (int frame = 0; frame < 10 && !atlas.isSceneWarm(); ++frame) {
        const int before = rehearsed();
        paint();
        perFrame.push_back(rehearsed() - before);
    }
    EXPECT_THAT(perFrame, testing::ElementsAre(3, 3, 3, 1)) << "rehearsed until past the frame's share";
    EXPECT_TRUE(atlas.isSceneWarm());
}

TEST_F(BackgroundTest, WithNoThreadToStartEverySpriteIsStillMadeAndDrawn) {
    const NoThreadsToStart refused;
    // Large ones, made together on several threads in a scene's first frame, and a small one.
    for (const char* name : {"wheel-disc", "rays", "tower", "icon-coin"})
        world().addNode(name).add<Image>(name, Image::Fit::Natural);
    paint();
    Atlas alone(1);
    DrawList aloneList;
    Painter(alone, aloneList).scene();
    const auto vertices = [](const DrawList& drawn) {
        std::size_t count = 0;
        for (const DrawList::Batch& batch : drawn.batches()) count += batch.vertices.size();
        return count;
    };
    EXPECT_EQ(vertices(list), vertices(aloneList)) << "as drawn by one thread";
    EXPECT_EQ(atlas.rasterisedCount(), alone.rasterisedCount());

    // In play, a new size is made in the background: here, on the spot.
    Node& coin = world().root().child("icon-coin");
    const Vec2 firstSize = list.batches().back().vertices.front().uv;
    const int made = atlas.rasterisedCount();
    coin.setScale(2.5f);
    paint();
    EXPECT_EQ(list.batches().back().vertices.front().uv, firstSize) << "drawn from the size made";
    paint();
    EXPECT_NE(list.batches().back().vertices.front().uv, firstSize) << "then from its own";
    EXPECT_EQ(atlas.rasterisedCount(), made + 1);
    EXPECT_EQ(atlas.coldCount(), 0);
}

}  // namespace
