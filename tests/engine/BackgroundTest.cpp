#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"
#include "engine/draw/Painter.h"
#include "support/EngineTest.h"
#include "support/NoThreadsToStart.h"

namespace {

class BackgroundTest : public EngineTest {
protected:
    void paint() { Painter(atlas, list).scene(); }

    Atlas atlas{4};
    DrawList list;
};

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
