/*
 * Paints small scenes and checks the result as batches of a draw list, as pictures made in an
 * atlas, or as pixels of an offscreen window. A painter walks the scene, has the atlas make the
 * pictures it needs and adds quads to the list; tests that fill a list by hand follow the same
 * order of clear, add and finish. The atlas lives on from paint to paint, so its count of
 * rasterised pictures tells whether a frame made something new, and a vertex's uv tells which copy
 * it was drawn from. How often a test paints therefore matters as much as what it paints.
 */
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/draw/Atlas.h"
#include "engine/draw/AtlasPage.h"
#include "engine/draw/BoxMask.h"
#include "engine/draw/Cover.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/KeptPictures.h"
#include "engine/draw/Painter.h"
#include "engine/draw/RoundedBox.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpringsIn.h"
#include "engine/draw/SpriteSource.h"
#include "engine/draw/Text.h"
#include "engine/draw/WarmUp.h"
#include "engine/effects/Line.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace {

constexpr Color kRed = Color::hex(0xFF0000);
constexpr Color kBlue = Color::hex(0x0000FF);
constexpr Color kWhite;

// Compares red, green and blue and leaves alpha out. The differences are summed: 4 levels off in
// every channel makes 12 and passes, 5 in every channel makes 15 and fails. The unary plus prints
// a channel as a number and not as a character.
MATCHER_P(Shows, color, "") {
    const Rgba expected = Rgba::from(color);
    *result_listener << "is " << +arg.r << " " << +arg.g << " " << +arg.b;
    return std::abs(arg.r - expected.r) + std::abs(arg.g - expected.g) + std::abs(arg.b - expected.b) <= 12;
}

Image& addSprite(const char* name, Vec2 position = {}) {
    return world().addNode(name).at(position).add<Image>(name, Image::Fit::Natural);
}

/// The whole picture over the area.
Mesh quadOver(const Rect& area, Color color = kWhite) {
    Mesh mesh;
    // The corners go round the area, so the first and the third lie opposite each other; quadsOf()
    // relies on that. Each corner is also its own uv, which spreads the whole picture over the
    // area.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        mesh.vertices.push_back({area.pointAt(corner), color, corner});
    mesh.fillLast(4);
    return mesh;
}

/// The upright rectangles that a batch of quads paints.
std::vector<Rect> quadsOf(const DrawList::Batch& batch) {
    std::vector<Rect> quads;
    // Takes four vertices for each quad and spans the rectangle between the first and the third.
    // It holds for upright quads only.
    for (std::size_t corner = 0; corner < batch.vertices.size(); corner += 4)
        quads.push_back(Rect{batch.vertices[corner].position, batch.vertices[corner].position}.including(
            batch.vertices[corner + 2].position));
    return quads;
}

/// Whether they share more than an edge.
bool coversSomeOf(const Rect& one, const Rect& other) {
    // Rectangles that merely touch share an area without width or height, which does not count.
    const Rect shared = one.intersection(other);
    return shared.width() > 0 && shared.height() > 0;
}

class DrawListTest : public EngineTest {
protected:
    // The painter is new for each frame, so whatever carries over from one to the next is in the
    // atlas, the list or the scene.
    void paint() { Painter(atlas, list).scene(); }

    Atlas atlas;
    DrawList list;
};

TEST_F(DrawListTest, SpritesAreFoundByStemOrPathAndNeverOutsideTheAssets) {
    EXPECT_EQ(Sprite("ribbon").bounds().size(), Vec2(200, 58));
    EXPECT_LT(Sprite("tower").bounds().center().y, 0) << "it hangs below its origin";
    EXPECT_TRUE(Sprite::exists("Country flag/VN"));
    EXPECT_FALSE(Sprite::exists("Country flag/../Country flag/vn"));
    EXPECT_FALSE(Sprite("no-such-sprite"));
    // One fault in all: asking whether a sprite exists reports nothing, while building a missing
    // one does.
    EXPECT_THAT(takeFaults(), testing::ElementsAre(testing::HasSubstr("no-such-sprite")));
}

// Pictures are placed in the order that their sprites were read, so a run that kept an earlier run's order
// would lay out its pages as no new process would.
TEST_F(DrawListTest, ANewEngineOrdersItsSpritesAsItReadsThem) {
    const auto serialsOf = [](std::initializer_list<const char*> names) {
        std::vector<std::uint64_t> serials;
        for (const char* name : names) serials.push_back(Sprite(name).source()->serial);
        return serials;
    };
    // Read in the opposite order to the one after the restart. If the serials outlived the engine,
    // the skull would still have the lower one and the test would fail.
    serialsOf({"icon-skull", "icon-diamond"});
    restart();
    const auto serials = serialsOf({"icon-diamond", "icon-skull"});
    EXPECT_LT(serials[0], serials[1]) << "the diamond, read first in this run";
}

TEST_F(DrawListTest, MissingAssetsStopTheEngine) {
    // The fixture's own engine goes first, so that the one built below is the only one.
    engine.reset();
    EXPECT_THAT(
        [&] {
            // The profile folder stands in as the asset folder, and it holds no assets.
            Engine({profile.path(), profile.path()});
        },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("missing")));
}

TEST_F(DrawListTest, TheSkyIsUnblendedAndThingsThatLieApartShareBatches) {
    addSprite("backdrop-sky");
    // Each card's box is read texel for texel, and its icon filtered: drawn in order, every card would take
    // two batches, and its small name a third.
    float left = -360;
    // The cards stand at -240, -120, 0, 120 and 240 and are 100 wide, which leaves gaps of 20. As
    // no card touches another, their boxes can share one batch and their icons the next.
    for (const char* icon : {"icon-coin", "icon-diamond", "icon-skull", "icon-coin", "icon-diamond"}) {
        Node& card = world().addNode("Card").at({left += 120, 0}).sized({100, 100});
        // Cuts the icon at the card's edge, so that it cannot reach into a neighbour and force
        // another batch.
        card.add<Mask>();
        card.add<RoundedBox>(BoxStyle{.radius = 8});
        card.addChild("Icon").add<Image>(icon, Image::Fit::Natural);
        card.addChild("Name").add<Text>("Card");
    }
    // Far below the screen: it must not add a batch to the three expected.
    addSprite("backdrop-far", {0, -2000});
    paint();

    const std::span<const DrawList::Batch> batches = list.batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_FALSE(batches[0].blended);
    EXPECT_EQ(batches[1].sampling, Sampling::Exact) << "the boxes";
    EXPECT_EQ(batches[2].sampling, Sampling::Filtered) << "the icons, and the names over them";
}

TEST_F(DrawListTest, ADrawNeverPassesWhatItOverlaps) {
    const auto square = [](float left, float side = 100) {
        return quadOver({{left, 0}, {left + side, side}});
    };
    // No picture is put on this page. The list needs it to tell which draws could go into one
    // batch.
    AtlasPage page(64);
    list.clear({1000, 1000});
    list.add(square(0), &page, true, Sampling::Exact);
    list.add(square(50), &page, true, Sampling::Filtered);    // over the first
    list.add(square(500), &page, true, Sampling::Exact);      // apart: joins the first
    list.add(square(520), &page, true, Sampling::Filtered);   // over the third: joins the batch after it
    list.add(square(530, 20), &page, true, Sampling::Exact);  // too small to be worth a batch of its own
    // It spans 120 to 220 and so overlaps the square from 50 to 150 in the second batch. Joining
    // the first batch would paint it under that square, so it opens a third.
    list.add(square(120), &page, true, Sampling::Exact);      // over the second: cannot join the first
    list.finish();

    const std::span<const DrawList::Batch> batches = list.batches();
    ASSERT_EQ(batches.size(), 3u);
    // The first vertex of each quad is on its left edge, so these are the squares' left sides in
    // painting order.
    const auto lefts = [&](std::size_t batch) {
        std::vector<float> found;
        for (std::size_t i = 0; i < batches[batch].vertices.size(); i += 4)
            found.push_back(batches[batch].vertices[i].position.x);
        return found;
    };
    EXPECT_THAT(lefts(0), testing::ElementsAre(0, 500));
    // The small square asked for exact sampling but went into the filtered batch, which costs less
    // than a batch for 20 by 20 pixels.
    EXPECT_THAT(lefts(1), testing::ElementsAre(50, 520, 530));
    EXPECT_THAT(lefts(2), testing::ElementsAre(120));
    EXPECT_EQ(batches[0].sampling, Sampling::Exact);
    EXPECT_EQ(batches[1].sampling, Sampling::Filtered);
    // Three quads have twelve vertices, numbered 0 to 11 within the batch.
    EXPECT_EQ(batches[1].indices.back(), 11) << "indices count from the batch's own first vertex";
}

TEST_F(DrawListTest, WhatAnOpaqueDrawHidesIsLeftOut) {
    AtlasPage page(64);
    list.clear({1000, 1000});
    list.add(quadOver({{0, 0}, {400, 400}}), &page, true, Sampling::Exact);
    list.add(quadOver({{150, 150}, {250, 250}}), &page, true, Sampling::Filtered);  // hidden whole
    list.add(quadOver({{100, 100}, {300, 300}}), &page, false, Sampling::Exact);    // unblended, so it hides
    // The part of the last draw that is opaque although the draw itself is blended. It hides what
    // lies below as an unblended draw would, but only within these 20 rows.
    const Rect band{{0, 500}, {400, 520}};
    // Does not touch the two draws before it, so it joins the first batch, whose quads are then
    // cut by both covers.
    list.add(quadOver({{0, 450}, {400, 600}}), &page, true, Sampling::Exact);
    AtlasPage otherPage(64);
    list.add(quadOver({{0, 480}, {400, 540}}), &otherPage, true, Sampling::Exact, {&band, 1});
    list.finish();

    const std::span<const DrawList::Batch> batches = list.batches();
    ASSERT_EQ(batches.size(), 3u) << "the batch of the hidden quad is gone";
    float shown = 0;
    for (const Rect& piece : quadsOf(batches[0])) {
        shown += piece.width() * piece.height();
        // The area tested is drawn in by one unit from the cover's edges, so that pieces which end
        // at the edge do not count as lying under it.
        EXPECT_FALSE(coversSomeOf(piece, {{101, 101}, {299, 299}}));
        EXPECT_FALSE(coversSomeOf(piece, {{1, 501}, {399, 519}}));
    }
    // The first quad loses the 200 by 200 cover and the second loses 20 of its 150 rows: 160000 -
    // 40000 + 52000 = 172000. An exact sum also shows that no two pieces overlap and that none is
    // missing.
    EXPECT_EQ(shown, 400 * 400 - 200 * 200 + 400 * (150 - 20));
    const auto at = [&](Vec2 point) {
        // Expects a vertex at exactly that point, which the cut along the cover's corner leaves
        // there.
        return std::ranges::find(batches[0].vertices, point, &DrawList::Vertex::position)->uv;
    };
    // The quad is 400 wide and its picture spans it once, so at 100 the uv is 100 / 400 = 0.25.
    EXPECT_EQ(at({100, 100}), Vec2(0.25f, 0.25f)) << "a piece shows the part of the picture that lay there";
    // Every piece is again a quad of four vertices and six indices.
    EXPECT_EQ(batches[0].indices.size(), batches[0].vertices.size() / 4 * 6);
}

TEST_F(DrawListTest, ABatchThatCoversCutAwayWholeIsLeftOut) {
    AtlasPage page(64);
    AtlasPage otherPage(64);
    list.clear({1000, 1000});
    list.add(quadOver({{0, 0}, {200, 100}}), &page, true, Sampling::Exact);
    // Neither hides it whole, but together they do.
    list.add(quadOver({{0, 0}, {100, 100}}), &otherPage, false, Sampling::Exact);
    // Each cover hides one half of the 200 by 100 quad. They lie side by side on one page and
    // share a batch, hence the 12 indices below: two quads of six.
    list.add(quadOver({{100, 0}, {200, 100}}), &otherPage, false, Sampling::Exact);
    list.finish();

    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].page, &otherPage);
    EXPECT_EQ(list.batches()[0].indices.size(), 12u);
}

TEST_F(DrawListTest, AKeptWidgetHidesWhatLiesUnderItsOpaqueMiddle) {
    addSprite("backdrop-sky");
    Node& button = world().addNode("Button").sized({200, 100});
    button.add<RoundedBox>(BoxStyle{kBlue, kBlue, 20});
    button.addChild("Label").add<Text>("Play");
    button.add<Kept>();
    // Passing this to the painter is what lets it use kept pictures; paint() of the fixture goes
    // without.
    KeptPictures kept;
    Painter(atlas, list, &kept).scene();

    // Half the button's width and height around its centre, in pixels: 100 by 50 units of its 200
    // by 100. That stays well clear of the corners with their radius of 20, where the sky has to
    // show.
    const Rect middle =
        Rect::around(screen().toPixel({}), button.rect().size() * screen().pixelsPerUnit() / 2);
    const DrawList::Batch& sky = list.batches().front();
    ASSERT_FALSE(sky.blended);
    float shown = 0;
    for (const Rect& piece : quadsOf(sky)) {
        shown += piece.width() * piece.height();
        EXPECT_FALSE(coversSomeOf(piece, middle)) << "the sky is painted under the button";
    }
    // A sky left out altogether would also pass the loop above.
    EXPECT_GT(shown, 0) << "and around it";
}

TEST_F(DrawListTest, APopMakesFewCopiesAndAResizeSharperOnes) {
    Node& popup = addSprite("icon-coin").node();
    popup.add<Text>("A");
    // Counts in whole steps and divides, so that no rounding adds up and the last scale is 1.25.
    // That makes 126 frames, for which a sprite and a letter may take 14 copies between them.
    for (int step = 0; step <= 125; ++step) {
        popup.setScale(step / 100.f);
        paint();
    }
    const int copies = atlas.rasterisedCount();
    EXPECT_LE(copies, 14);

    screen().pixelSize = {2560, 1440};
    paint();
    // The screen has more pixels for each unit now, so the sprite and the letter are each made
    // once more, and nothing else is.
    EXPECT_EQ(atlas.rasterisedCount(), copies + 2);
}

TEST_F(DrawListTest, ABoxThatGrowsStretchesAFewMasks) {
    Node& button = world().addNode("Button").sized({120, 40});
    button.add<RoundedBox>(BoxStyle{kRed, kBlue, 13, kWhite, 2});
    // 76 frames with a fill and a rim each would make 152 masks if every frame had its own.
    for (int step = 50; step <= 125; ++step) {
        button.setScale(step / 100.f);
        paint();
    }
    EXPECT_LE(atlas.rasterisedCount(), 32) << "a fill and a rim for each of a few radii, not each frame";
}

TEST_F(DrawListTest, ASpriteAtANewSizeInPlayWaitsForNothing) {
    Node& coin = addSprite("icon-coin").node();
    paint();
    const Vec2 firstSize = list.batches().back().vertices.front().uv;
    const int made = atlas.rasterisedCount();

    // The scene has had its first frame, so a new size no longer holds up the frame: the old copy
    // is drawn larger until the new one is there.
    coin.setScale(2.5f);
    paint();
    EXPECT_EQ(list.batches().back().vertices.front().uv, firstSize) << "drawn from the size made";
    // Waits for the copy that is being made in the background. Without it the next frame might
    // still show the old one, depending on how fast the threads are.
    atlas.finishWarming();
    paint();
    EXPECT_NE(list.batches().back().vertices.front().uv, firstSize) << "then from its own";
    EXPECT_EQ(atlas.rasterisedCount(), made + 1);
    EXPECT_EQ(atlas.coldCount(), 0);
}

TEST_F(DrawListTest, AScreenOfGlyphsAtANewSizeInPlayIsDrawnFromAnotherUntilTheSpareTimeMakesIt) {
    // More letters than a frame makes on the spot; the last ones are stood in for.
    constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    Node& screenful = world().addNode("Screenful");
    screenful.add<Text>(kLetters);
    paint();
    const int made = atlas.rasterisedCount();
    // The last corner of the last letter. Letters are made in their order, so the last one is the
    // last to get its own size.
    const auto lastUv = [&] { return list.batches().back().vertices.back().uv; };
    const Vec2 firstSize = lastUv();

    screenful.setScale(1.8f);
    paint();
    EXPECT_EQ(lastUv(), firstSize) << "the last letter drawn from the size made";
    const Rect standIn = quadsOf(list.batches().back()).back();
    // Stops at the first frame that shows the letter's own copy. The bound of ten keeps a letter
    // that never arrives from hanging the test.
    for (int frame = 0; frame < 10 && lastUv() == firstSize; ++frame) paint();
    EXPECT_NE(lastUv(), firstSize) << "then from its own, made in the frames' spare time";
    // All 40 letters differ, so the new size costs 40 pictures. A higher count would mean that a
    // letter was made both on the spot and in spare time.
    EXPECT_EQ(atlas.rasterisedCount(), made + static_cast<int>(std::strlen(kLetters))) << "each made once";
    const Rect own = quadsOf(list.batches().back()).back();
    // Only their clear borders, a pixel or so wide at either size, differ.
    EXPECT_LT(distance(standIn.center(), own.center()), 1) << "the stand-in lies where its own does";
    EXPECT_LT(distance(standIn.size(), own.size()), 3);
}

TEST_F(DrawListTest, AWarmSceneShowsItsHiddenPartsTemplatesParticlesAndLinesWithoutMakingThem) {
    resources().addTemplate("Spark", [](Node& root) {
        root.add<Image>("icon-skull", Image::Fit::Natural);
        // Neither a particle nor the beam's points are there while the scene warms up.
        auto& burst = root.addChild("Burst").add<ParticleSystem>(Sprite("icon-coin"));
        // Twelve particles at the very start, which appear as soon as the engine runs a frame with
        // the instance in it.
        burst.bursts = {{0, 12}};
        burst.size = {20, 60};
        auto& beam = root.addChild("Beam").add<Line>();
        beam.sprite = "icon-health";
        beam.width = 30;
    });
    WarmUp& warmUp = world().addNode("Warm Up").add<WarmUp>();
    warmUp.templates = {"Spark"};
    warmUp.wholeScene = true;
    Node& hidden = addSprite("icon-diamond").node();
    hidden.setActive(false);
    hidden.add<Text>("Won");
    paint();
    // The warm-up is spread over frames, so the test paints until the atlas reports the scene
    // warm, and gives up after 100.
    for (int frame = 0; frame < 100 && !atlas.isSceneWarm(); ++frame) paint();
    // Pictures may still be in the making in the background; the count below must include them.
    atlas.finishWarming();
    const int made = atlas.rasterisedCount();

    hidden.setActive(true);
    // The beam has nothing to draw until it gets its points, so the warm-up could not have painted
    // it from the template alone.
    instantiate("Spark", nullptr).findBelow<Line>()->points = {{0, 0}, {200, 0}};
    // Painting does not move time on. The engine has to run for the burst to throw out its
    // particles.
    frames();
    paint();
    // Twelve particles of four vertices and at least one quad of the beam: 52. It guards against a
    // count that stays the same because nothing was drawn.
    EXPECT_GE(list.batches().back().vertices.size(), 4u * 12 + 4) << "the particles and the beam drawn";
    EXPECT_EQ(atlas.rasterisedCount(), made);
    EXPECT_EQ(atlas.coldCount(), 0);
}

TEST_F(DrawListTest, WhatAScenesFirstFramesShowIsMadeWithItsFirstFrame) {
    resources().addTemplate("Archer", [](Node& root) { root.add<Image>("icon-skull", Image::Fit::Natural); });
    WarmUp& warmUp = world().addNode("Warm Up").add<WarmUp>();
    warmUp.firstTemplates = {"Archer"};
    warmUp.firstSprites = {Sprite("icon-diamond")};
    // A single paint, with no loop to finish a warm-up: what is listed as first must be made
    // within this very frame.
    paint();
    const int made = atlas.rasterisedCount();

    instantiate("Archer", nullptr);
    addSprite("icon-diamond");
    paint();
    // Two sprites of one quad each.
    EXPECT_EQ(list.batches().back().vertices.size(), 8u) << "both drawn";
    EXPECT_EQ(atlas.rasterisedCount(), made);
    EXPECT_EQ(atlas.coldCount(), 0);
}

TEST_F(DrawListTest, SpritesThatAFrameInPlayWaitsForAreDrawnInIt) {
    // Paints the empty scene, so that the sprites added next come in play and not in a scene's
    // first frame.
    paint();
    for (const char* name : {"icon-skull", "icon-diamond", "icon-coin"}) addSprite(name);
    paint();
    EXPECT_EQ(list.batches().back().vertices.size(), 12u);
    // With no other size to stand in, the frame has to wait for all three. Drawing them late would
    // show gaps instead.
    EXPECT_EQ(atlas.coldCount(), 3);
}

TEST_F(DrawListTest, WhatSpringsInIsMadeAtItsOwnScaleBeforeItShowsAndDrawnFromThatWhileItGrows) {
    // Uses up the scene's first frame, so that the panel appears in play.
    paint();
    Node& panel = world().addNode("Panel");
    panel.add<SpringsIn>();
    panel.addChild("Icon").add<Image>("icon-diamond", Image::Fit::Natural);
    panel.addChild("Title").add<Text>("Daily reward");
    // At this scale the panel's own size would be of no use later. What gets made has to be for
    // the scale at which it comes to rest.
    panel.setScale(0.01f);  // As a popup that has only begun to grow.
    frames(1);
    paint();
    const int made = atlas.rasterisedCount();
    const int cold = atlas.coldCount();

    // The scales of a popup that springs: growing, a little past its full size, and back to it.
    // The copies for scale 1 serve all of them.
    for (const float scale : {0.8f, 0.9f, 1.05f, 1.f}) {
        panel.setScale(scale);
        paint();
        EXPECT_EQ(atlas.rasterisedCount(), made) << "at " << scale;
    }
    EXPECT_EQ(atlas.coldCount(), cold);
}

TEST_F(DrawListTest, ARehearsalOutOfTimeMakesOneGlyphOrMaskARoundAndTakesUpWhereItStopped) {
    // Taken once and used as the deadline of every rehearsal. It has passed by the time of each
    // call, so each call gets through the least it can.
    const auto past = budgetClock().now();
    // Each with an atlas of its own, in which nothing is made yet.
    const auto roundsFor = [&](const char* name, bool boxed) {
        Node& hidden = world().addNode(name).sized({300, 120});
        hidden.add<Text>("Best score so far");
        if (boxed) hidden.add<RoundedBox>(BoxStyle{kBlue, kBlue, 40});
        hidden.setActive(false);
        Atlas own;
        // The scene's first frame, while the text is still hidden. It leaves the text's glyphs for
        // the rehearsal to make.
        Painter(own, list).scene();
        Painter painter(own, list);
        int rounds = 1;
        // The work is done in the condition, hence the empty body. As the count starts at 1, it
        // includes the call that finishes, and it stops at 100 if none does.
        for (; !painter.rehearse(hidden, past) && rounds < 100; ++rounds) {
        }
        const int made = own.rasterisedCount();
        // Once all is made, another call has nothing left to do and must say so even without time.
        EXPECT_TRUE(painter.rehearse(hidden, past));
        hidden.setActive(true);
        Painter(own, list).scene();
        EXPECT_EQ(own.rasterisedCount(), made) << name << ": all made";
        // Hidden again, so that the first frame of the next round, with an atlas of its own, does
        // not paint this text too.
        hidden.setActive(false);
        return rounds;
    };
    const int unboxed = roundsFor("Game Over", false);
    EXPECT_GT(unboxed, 10) << "a glyph a round";
    // The same text in both, so the one round more can only be the box's mask.
    EXPECT_EQ(roundsFor("Boxed Game Over", true), unboxed + 1) << "and the box's mask in a round of its own";
}

TEST_F(DrawListTest, ABoxThatGrowsInMakesAFewMasksAndOneAtRest) {
    Node& panel = world().addNode("Panel").sized({300, 120});
    panel.add<RoundedBox>(BoxStyle{kBlue, kBlue, 40});
    paint();
    // Includes the mask at rest, so what is counted from here on is what growing adds.
    const int made = atlas.rasterisedCount();
    // Twenty frames, from 1.5 down to 1.025. Ending at 1.01 and not at 1 keeps a rounding error
    // from adding a frame. The range reaches just past the half doubling at 1.41, so it touches
    // two steps and may take two masks.
    for (float scale = 1.5f; scale > 1.01f; scale -= 0.025f) {
        panel.setScale(scale);
        paint();
    }
    EXPECT_LE(atlas.rasterisedCount() - made, 2) << "one mask at most for each half doubling";
    panel.setScale(1);
    paint();
    EXPECT_LE(atlas.rasterisedCount() - made, 2) << "and at rest the one it began with";
}

TEST_F(DrawListTest, OnlyTheSizeThatATextStaysAtIsMade) {
    Node& label = world().addNode("Label");
    label.add<Text>("Headshot");
    paint();
    // A second frame at the same size, so that the text has settled before the count is taken.
    paint();
    const int made = atlas.rasterisedCount();
    // Paints the label at one scale for that many frames. The number matters: one frame is passing
    // through, two are staying.
    const auto show = [&](float scale, int frames) {
        label.setScale(scale);
        for (int frame = 0; frame < frames; ++frame) paint();
    };
    show(0.9f, 3);
    EXPECT_EQ(atlas.rasterisedCount(), made) << "a size made, drawn from another place in a pixel";
    show(0.5f, 1);
    // Back at full size after a single frame at half, so nothing was worth making for the size in
    // between.
    show(1, 1);
    EXPECT_EQ(atlas.rasterisedCount(), made) << "passed through, drawn from a larger size";
    // The first of the two frames still borrows the larger size, and the second, finding the same
    // size again, makes its own.
    show(0.5f, 2);
    EXPECT_GT(atlas.rasterisedCount(), made) << "and made once it stays";
}

TEST_F(DrawListTest, MemoryStaysBoundedWhileNewGlyphsKeepComing) {
    Text& text = world().addNode("Text").add<Text>("WM@");
    paint();
    const std::size_t onePage = atlas.pixelCount();
    // Steps the style's own size, so each of the 140 frames asks for glyphs that no frame before
    // has used. Kept for good, they would fill page after page.
    for (text.style.size = 100; text.style.size < 240; ++text.style.size) {
        paint();
        ASSERT_LE(atlas.pixelCount(), 2 * onePage);
    }
}

TEST_F(DrawListTest, ASecondSharedPageIsLetGoOfWhenTheSceneThatNeededItEnds) {
    const float pixelsPerUnit = screen().pixelsPerUnit();
    // Each some 500 pixels square: a shared page holds sixteen.
    const auto mask = [](int index) { return BoxMask{.radius = 250.f + static_cast<float>(index)}; };
    atlas.beginFrame(pixelsPerUnit, 1);
    // The first mask brings in the first shared page, whose size is then the measure for the rest.
    atlas.boxMask(mask(0));
    const std::size_t onePage = atlas.pixelCount();
    int masks = 1;
    // Adds masks until the pixel count moves, which is when the first page is full and a second is
    // opened. The bound of 40 ends the loop if that never happens.
    for (; atlas.pixelCount() == onePage && masks < 40; ++masks) atlas.boxMask(mask(masks));
    ASSERT_EQ(atlas.pixelCount(), 2 * onePage) << "a scene that needs a second page has one";
    atlas.markSceneWarm();

    // Another number than in the first call: a new scene has begun, and the second page is not
    // needed any more.
    atlas.beginFrame(pixelsPerUnit, 2);
    // The last mask made is the one that went onto the second page. That page is gone, so the mask
    // has to find a place on the first.
    EXPECT_TRUE(atlas.boxMask(mask(masks - 1)).page) << "made again when drawn again";
    EXPECT_EQ(atlas.pixelCount(), onePage);
}

/// Where everything of a draw list lies: on which page, by the order in which pages first appear, and where.
struct Layout {
    std::vector<std::size_t> batchPages;
    std::vector<Vec2> uvs;
    /// For each page, where each of its pictures went and how large it is.
    std::vector<std::vector<std::array<int, 4>>> places;

    explicit Layout(const DrawList& list) {
        std::vector<const AtlasPage*> pages;
        for (const DrawList::Batch& batch : list.batches()) {
            // Numbers pages by first appearance: batches on pages A, B and A give 0, 1 and 0. A
            // page not seen yet is found at the end, which is just the number it is about to get.
            // The number has to be taken before push_back, which may move the list and leave the
            // iterator dangling.
            const auto page = std::ranges::find(pages, batch.page);
            batchPages.push_back(page - pages.begin());
            if (page == pages.end()) pages.push_back(batch.page);
            for (const DrawList::Vertex& vertex : batch.vertices) uvs.push_back(vertex.uv);
        }
        for (const AtlasPage* page : pages) {
            auto& onPage = places.emplace_back();
            for (const auto& [x, y, bitmap] : page->patches)
                onPage.push_back({x, y, bitmap.width, bitmap.height});
        }
    }

    // Compares numbers, uvs and places but no page addresses, so the layouts of two separate
    // atlases can be equal.
    bool operator==(const Layout&) const = default;
};

TEST_F(DrawListTest, SpritesMadeTogetherLandWhereTheyWouldHaveLandedAndAreMadeOnce) {
    // Large pictures with pages of their own, small ones and a flag on a shared page, and glyphs among them.
    addSprite("icon-coin");
    world().addNode("Before").add<Text>("Spin");
    for (const char* name :
         {"wheel-disc", "rays", "icon-diamond", "tower", "Country flag/VN", "icon-skull"}) {
        addSprite(name, {40, 0});
        world().addNode("After").at({0, 40}).add<Text>(name);
    }
    // The argument is how many threads make the pictures: four here, one in the atlas to compare
    // with.
    Atlas together(4);
    Atlas alone(1);
    Painter(together, list).scene();
    // Copies what it needs out of the list, so it stays as it was when the same list is painted
    // again below.
    const Layout made(list);
    DrawList aloneList;
    Painter(alone, aloneList).scene();

    EXPECT_EQ(made, Layout(aloneList));
    EXPECT_EQ(together.rasterisedCount(), alone.rasterisedCount());
    // A second frame must draw from the same places, not make or move anything.
    Painter(together, list).scene();
    EXPECT_EQ(Layout(list).uvs, made.uvs);
    EXPECT_EQ(together.rasterisedCount(), alone.rasterisedCount()) << "nothing is made again";
}

TEST(AtlasPageTest, PicturesOfManySizesFillMostOfAPageWithoutOverlapping) {
    // As a scene's sprites come, each at the sizes it is drawn at: few share a height.
    constexpr int kSide = 1024;
    AtlasPage page(kSide);
    int area = 0;
    // Goes on until the pictures cover 70 % of the page, however many that takes.
    for (int i = 0; area < kSide * kSide * 7 / 10; ++i) {
        // Widths run from 6 to 155 and heights from 6 to 175, in a scattered order: the first
        // pictures are 6 by 6, 59 by 43 and 112 by 80. Neither factor shares a divisor with its
        // modulus, so no width comes back within 150 pictures and no height within 170.
        Bitmap bitmap(6 + i * 53 % 150, 6 + i * 37 % 170);
        area += bitmap.width * bitmap.height;
        ASSERT_TRUE(page.add(bitmap))
            << "full after " << i << " pictures, at " << 100 * area / kSide / kSide << " %";
    }

    std::vector<Rect> places;
    for (const auto& [x, y, bitmap] : page.patches) {
        const Rect place{Vec2(x, y), Vec2(x + bitmap.width, y + bitmap.height)};
        // Cutting the place to the page must change nothing, or the picture would stick out of it.
        EXPECT_EQ((Rect{{}, page.size()}.intersection(place)), place);
        // Each place is held against those before it, so every pair is compared once.
        for (const Rect& other : places) ASSERT_TRUE(place.intersection(other).isEmpty());
        places.push_back(place);
    }
}

TEST(AtlasPageTest, AnEmptiedPageTakesAsMuchAsANewOneUnderANewId) {
    const auto fill = [](AtlasPage& page) {
        int taken = 0;
        // Gives every add() a bitmap of its own, since the page may take over the pixels of the
        // last one. The first refusal ends the count.
        for (Bitmap bitmap(100, 100); page.add(bitmap); bitmap = Bitmap(100, 100)) ++taken;
        return taken;
    };
    AtlasPage page(512);
    const int onANewPage = fill(page);
    // At most five by five of these squares fit into 512 pixels, which is 95 % of the area.
    EXPECT_GT(page.filled(), 0.9f);
    const std::uint64_t id = page.id();

    page.empty();
    EXPECT_LT(page.filled(), 0.05f);
    // A picture kept elsewhere under the old id can thus be told from one drawn since.
    EXPECT_NE(page.id(), id) << "what was drawn from it looks otherwise now";
    EXPECT_EQ(fill(page), onANewPage);
}

TEST(CoverTest, LeavesOutOnlyWhatIsClearAndBlendsAllButTheSolidCore) {
    // A skyline over a solid foot, with a faint row along its top and a clear band across the middle.
    Bitmap strip(200, 40);
    // Steps of ten pixels, from row 8 down to row 13 and then from 8 again: x = 35 gives 8 + 3 =
    // 11, and x = 60 gives 8.
    const auto skyline = [](int x) { return 8 + x / 10 % 6; };
    for (int y = 0; y < strip.height; ++y) {
        for (int x = 0; x < strip.width; ++x) {
            const bool band = y >= 30 && y < 33;
            // Clear in the band and above the skyline, faint on the skyline's own row, solid below
            // it. Only alpha is set, as that is what the test is about.
            strip.at(x, y).a = band || y < skyline(x) ? 0 : y == skyline(x) ? 100 : 255;
        }
    }
    const Cover cover = Cover::of(strip, Vec2(200, 40), {{0, 0}, {1, 1}});

    // Filtering reads a pixel's neighbours too.
    const auto around = [&](int x, int y, auto&& test) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const bool inside =
                    x + dx >= 0 && x + dx < strip.width && y + dy >= 0 && y + dy < strip.height;
                // Beyond the strip counts as clear. A pixel on the border is therefore never solid
                // all round, and an opaque piece may not reach it.
                if (!test(inside ? strip.at(x + dx, y + dy).a : 0)) return false;
            }
        }
        return true;
    };
    int left = 0, solid = 0;
    for (int y = 0; y < strip.height; ++y) {
        for (int x = 0; x < strip.width; ++x) {
            // The pixel's centre as a share of the picture. Rows count from the top while the
            // cover's areas count from the bottom, hence the 1 - y.
            const Vec2 centre{(x + 0.5f) / strip.width, 1 - (y + 0.5f) / strip.height};
            const auto piece = std::ranges::find_if(
                cover.pieces, [&](const Cover::Piece& p) { return p.area.contains(centre); });
            // Outside all pieces nothing is drawn, so the pixel and its eight neighbours must be
            // clear. An opaque piece needs all nine solid. A blended piece is right for any alpha
            // and is not checked.
            if (piece == cover.pieces.end()) {
                ASSERT_TRUE(around(x, y, [](int alpha) { return alpha == 0; })) << x << ", " << y;
                ++left;
            } else if (piece->opaque) {
                ASSERT_TRUE(around(x, y, [](int alpha) { return alpha == 255; })) << x << ", " << y;
                ++solid;
            }
        }
    }
    // The skyline is at row 8 or lower, so rows 0 to 6 have only clear neighbours. Six rows' worth
    // must be left out, which allows the pieces to be a little coarse.
    EXPECT_GT(left, strip.width * 6) << "the clear sky above the skyline";
    // Under the lowest skyline, at row 13, rows 15 to 28 are solid all round. Twelve of these
    // fourteen rows' worth are asked for.
    EXPECT_GT(solid, strip.width * 12) << "the hills between the skyline and the band";
}

TEST_F(DrawListTest, AFingerprintTellsWhatIsPaintedNotWhereItLies) {
    AtlasPage page(64);
    const auto fingerprint = [&](Vec2 at, Color color, Vec2 movedBy) {
        list.clear({1000, 1000});
        // Sides with fractions give corners that floats may round differently at 100 and at 301.
        // The fingerprint must not take that for a change.
        list.add(quadOver(Rect::around(at, {40.3f, 20.7f}), color), &page, true, Sampling::Exact);
        list.finish();
        // After finish(), as the list does not accept a move before it.
        list.move(movedBy);
        return list.fingerprint();
    };
    const std::uint64_t here = fingerprint({100.25f, 50}, kRed, {});
    // 301.25 - 201 = 100.25, so both paints end up in the same place and at the same fraction of a
    // pixel.
    EXPECT_EQ(fingerprint({301.25f, 50}, kRed, {-201, 0}), here)
        << "painted a whole pixel away and moved back";
    EXPECT_NE(fingerprint({100.75f, 50}, kRed, {}), here) << "half a pixel away";
    // The same place in another colour must not pass for the same picture.
    EXPECT_NE(fingerprint({100.25f, 50}, kBlue, {}), here);
}

/// Frames of two quads on pages of their own, drifting a little from frame to frame, under an opaque quad
/// over the whole window while it is there.
class DrawListFramesTest : public testing::Test {
protected:
    static constexpr Vec2 kWindow{1000, 1000};

    // Two small quads on different pages make two batches. The cover hides both whole, so a
    // covered frame leaves their batches without anything to show.
    void paint(DrawList& into, bool covered, float drift) {
        into.clear(kWindow);
        into.add(quadOver(Rect::around({200 + drift, 200}, {50, 50})), &first, true, Sampling::Exact);
        into.add(quadOver(Rect::around({600 + drift, 600}, {50, 50})), &second, true, Sampling::Exact);
        if (covered) into.add(quadOver({{}, kWindow}), &first, false, Sampling::Exact);
        into.finish();
    }

    AtlasPage first{64};
    AtlasPage second{64};
    DrawList list;
};

TEST_F(DrawListFramesTest, ABatchTakenForAFrameHoldsOnlyThatFramesTriangles) {
    // Leftwards, so that the frames before lie beyond the last one's bounds.
    constexpr float kDrift = -10;
    constexpr int kCoveredFrames = 6;
    // Six frames in which the small quads are hidden, at 200, 190 and so on to 150. Their batches
    // go unused, and what they held must not turn up later.
    for (int frame = 0; frame < kCoveredFrames; ++frame) paint(list, true, kDrift * frame);
    paint(list, false, kDrift * kCoveredFrames);
    // A list with no frames before it, to show what the last frame looks like by itself.
    DrawList alone;
    paint(alone, false, kDrift * kCoveredFrames);

    const std::span<const DrawList::Batch> batches = list.batches();
    ASSERT_EQ(batches.size(), 2u);
    for (const DrawList::Batch& batch : batches) {
        EXPECT_EQ(batch.vertices.size(), 4u);
        EXPECT_EQ(batch.indices.size(), 6u);
    }
    // Leftover vertices from the frames before would lie further right and widen the bounds, even
    // if no index led to them.
    EXPECT_EQ(list.bounds(), alone.bounds()) << "nothing of the frames before lies around";
    EXPECT_EQ(list.fingerprint(), alone.fingerprint());
}

TEST_F(DrawListFramesTest, WhatAFrameKeepsForItsMemoryFollowsWhatTheRecentFramesUse) {
    // A frame of a batch of many quads and of many batches of a quad, each on the other page from the one
    // before, which it overlaps, all cut by an opaque quad.
    constexpr int kMany = 1000;
    list.clear(kWindow);
    const Rect under{{100, 100}, {300, 300}};
    // All on one page and alike in sampling, so they gather in a single batch of a thousand quads.
    for (int i = 0; i < kMany; ++i) list.add(quadOver(under), &second, true, Sampling::Exact);
    for (int i = 0; i < kMany; ++i)
        list.add(quadOver(under), i % 2 ? &second : &first, true, Sampling::Exact);
    // Covers the left half of every quad before it, so all two thousand are cut and the room for
    // cutting grows as well.
    list.add(quadOver({{100, 100}, {200, 300}}), &first, false, Sampling::Exact);
    list.finish();
    const std::size_t afterHugeFrame = list.keptBytes();

    DrawList smallOnly;
    // Twice as many frames as the list remembers, so the huge one is long out of its memory. Both
    // lists paint the same small frames, which makes their sizes comparable.
    for (std::size_t frame = 0; frame < 2 * DrawList::kFramesRemembered; ++frame) {
        paint(list, true, 0);
        paint(smallOnly, true, 0);
    }
    // Shows that the huge frame did take far more room. Otherwise the next check would have
    // nothing to prove.
    EXPECT_GT(afterHugeFrame, 100 * smallOnly.keptBytes());
    EXPECT_LE(list.keptBytes(), smallOnly.keptBytes())
        << "no more than a list that painted only the small frames";
}

TEST_F(DrawListFramesTest, AFramePaintedAgainAndAgainGrowsNothingAfterItsFirstFewWhateverIsLetGoOf) {
    constexpr int kMany = 500;
    const Rect under{{100, 100}, {300, 300}};
    const Rect cover{{100, 100}, {200, 300}};
    const auto quads = [](DrawList& into, int count, const Rect& area, AtlasPage& page) {
        for (int i = 0; i < count; ++i) into.add(quadOver(area), &page, true, Sampling::Exact);
    };
    const struct {
        const char* frame;
        std::function<void(DrawList&)> paint;
    } kFrames[] = {
        {"a batch hidden whole ahead of shown ones, and batches over its cover",
         [&](DrawList& into) {
             // These fill the cover's area exactly and vanish under it, while the quad at 600 is
             // out of its reach and stays.
             quads(into, kMany, cover, first);
             quads(into, 1, {{600, 600}, {650, 650}}, second);
             into.add(quadOver(cover), &second, false, Sampling::Exact);
             quads(into, 1, under, first);
             quads(into, 1, under, second);
         }},
        {"quads of two batches cut around an opaque cover, the larger batch first",
         [&](DrawList& into) {
             // Five hundred quads and then fifty, each losing its left half to the cover, so the
             // two batches need very different amounts of room.
             quads(into, kMany, under, first);
             quads(into, kMany / 10, under, second);
             into.add(quadOver(cover), &first, false, Sampling::Exact);
         }},
        // More batches than twice those that show.
        {"batches hidden whole under an opaque draw, and one shown over it",
         [&](DrawList& into) {
             // The pages alternate and the quads overlap, so each of the ten gets a batch of its
             // own. All ten are hidden; only the cover and the quad over it show.
             for (int i = 0; i < 10; ++i) quads(into, 1, under, i % 2 ? first : second);
             into.add(quadOver(under), &first, false, Sampling::Exact);
             quads(into, 1, under, second);
         }},
    };
    constexpr int kFramesPainted = 1000;
    constexpr int kFirstFew = 10;
    // The name paint here means the frame's own function and hides the fixture's method. These
    // functions only add; clear() and finish() are called around them.
    for (const auto& [frame, paint] : kFrames) {
        SCOPED_TRACE(frame);
        DrawList painted;
        std::vector<int> grewIn;
        for (int n = 0; n < kFramesPainted; ++n) {
            // Where it lets go of room.
            painted.clear(kWindow);
            // Counted after clear(), so only what the painting and finish() take is held against
            // the frame.
            const std::size_t before = painted.allocations();
            paint(painted);
            painted.finish();
            // The first ten frames may grow while the list learns how much it needs. After that,
            // any growth means that room was let go of and taken again.
            if (n >= kFirstFew && painted.allocations() > before) grewIn.push_back(n);
        }
        EXPECT_THAT(grewIn, testing::IsEmpty()) << "frames that took room, growing back what was let go of";
    }
}

TEST_F(DrawListFramesTest, ACallOutOfItsTurnStopsTheProgramWhereItIsMade) {
    // Forked afresh, whatever threads the tests before started.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Leaves a frame open on purpose, with something in it and no finish() yet, which is the state
    // that the later misuses need.
    const auto drawn = [this] {
        list.clear(kWindow);
        list.add(quadOver(Rect::around({200, 200}, {50, 50})), &first, true, Sampling::Exact);
    };
    const struct {
        const char* misuse;
        std::function<void()> call;
        const char* told;
    } kMisuses[] = {
        {"a draw added to a finished frame, which would be lost",
         [&] {
             paint(list, false, 0);
             list.add(quadOver(Rect::around({600, 200}, {50, 50})), &second, true, Sampling::Exact);
         },
         "added after finish"},
        {"a move before the frame is finished, which would move nothing",
         [&] {
             drawn();
             list.move({10, 0});
         },
         "move before finish"},
        {"bounds before the frame is finished, which would be empty",
         [&] {
             drawn();
             (void)list.bounds();
         },
         "bounds were read before finish"},
        {"a fingerprint before the frame is finished, which would be of nothing",
         [&] {
             drawn();
             (void)list.fingerprint();
         },
         "fingerprint was read before finish"},
    };
    for (const auto& [misuse, call, told] : kMisuses) {
        SCOPED_TRACE(misuse);
        // The call runs and dies in a child process, so this process's list is untouched and the
        // next misuse starts from a whole one. The text is looked for in what the child writes to
        // its error output.
        EXPECT_DEATH(call(), told);
    }
    // Its batches' spans would point into the original's lists.
    static_assert(!std::is_copy_constructible_v<DrawList> && !std::is_copy_assignable_v<DrawList>);

    // In their turns, over a frame finished before.
    paint(list, false, 0);
    // A finished frame is no obstacle: clear() opens the next one, and the calls are allowed again
    // in their order.
    list.clear(kWindow);
    list.add(quadOver(Rect::around({200, 200}, {50, 50})), &first, true, Sampling::Exact);
    list.finish();
    list.move({10, 0});
    EXPECT_EQ(list.bounds(), Rect::around({210, 200}, {50, 50}));
}

/// Draws over a white screen, at two pixels a unit.
class PixelTest : public EngineTest {
protected:
    // Added before anything else, so it lies under all that a test draws. A plain image has the
    // default colour, white.
    PixelTest() { world().addNode("Paper").sized(Screen::kDesignSize).add<Image>(); }

    // The picture is a copy of the window at this moment, so at() reads the last shot and not
    // later changes.
    void shoot() {
        window.draw();
        picture = window.screenshot();
    }
    // Takes design units from the middle of the screen, with y upwards, and reads the pixel that
    // holds the point.
    Rgba at(Vec2 point) const { return picture.at(screen().toPixel(point).x, screen().toPixel(point).y); }

    Window window{{.size = Screen::kDesignSize * 2, .offscreen = true}};
    Bitmap picture;
};

TEST_F(PixelTest, ABoxHasItsOutlineRoundCornersAndASoftEdge) {
    // Scaled, the box is filtered, and its edge falls where its size says, between two pixels; the box at
    // rest after it, on the same page, is read texel for texel.
    Node& box = world().addNode("Box").at({0.25f, 0}).sized({80, 48});
    // Scaled, it is 100 by 60 with a radius of 20 and a rim of 4, the same as the box at rest
    // beside it.
    box.setScale(1.25f);
    box.add<RoundedBox>(BoxStyle{kRed, kRed, 16, kBlue, 3.2f});
    world().addNode("Shaded").at({150, 0}).sized({100, 60}).add<RoundedBox>(
        BoxStyle{kRed, kWhite, 20, kBlue, 4});
    shoot();
    EXPECT_THAT(at({0, 0}), Shows(kRed));
    EXPECT_THAT(at({48, 0}), Shows(kBlue));
    // The corner's circle has its centre at (30.25, 10), and this point is about 25 away from it,
    // outside the radius of 20.
    EXPECT_THAT(at({48, 28}), Shows(kWhite));
    // The right edge: 0.25 + 50 = 50.25 units, or 100.5 pixels from the middle. The edge cuts this
    // pixel in half, so it shows half rim and half paper.
    EXPECT_THAT(at({50.25f, 0}), Shows(mix(kBlue, kWhite, 0.5f)));
    // Halfway down a gradient from red to white.
    EXPECT_THAT(at({150, 0}), Shows(mix(kRed, kWhite, 0.5f)));
    EXPECT_THAT(at({198, 0}), Shows(kBlue));
    EXPECT_THAT(at({150, -28}), Shows(kBlue));
}

TEST_F(PixelTest, AnOpaqueBoxHidesOnlyWhatItCovers) {
    world().addNode("Below").sized({200, 120}).add<Image>().color = kRed;
    world().addNode("Box").sized({100, 60}).add<RoundedBox>(BoxStyle{kBlue, kBlue, 20});
    shoot();
    EXPECT_THAT(at({0, 0}), Shows(kBlue));
    // The corner's circle is centred at (-30, 10). The point lies 16 off both ways, about 22.6
    // away and so beyond the radius of 20, though still within the box's rectangle.
    EXPECT_THAT(at({-46, 26}), Shows(kRed)) << "outside the rounded corner";
    EXPECT_THAT(at({-47, 0}), Shows(kBlue));
    EXPECT_THAT(at({-52, 0}), Shows(kRed));
    EXPECT_THAT(at({0, 32}), Shows(kRed));
}

TEST_F(PixelTest, ABoxWhoseMiddleIsCoveredKeepsItsEdgeAsDeepAsItsCorners) {
    // With its middle marked as covered, the box leaves the centre unpainted, and the paper shows
    // there.
    world().addNode("Box").sized({100, 60}).add<RoundedBox>(BoxStyle{kRed, kRed, 20}.withMiddleCovered());
    shoot();
    EXPECT_THAT(at({0, 0}), Shows(kWhite));
    // Points 5 units in from each side, and one inside a rounded corner. An edge as thin as a rim
    // would miss them.
    for (const Vec2 edge : {Vec2{0, 25}, Vec2{0, -25}, Vec2{-45, 0}, Vec2{45, 0}, Vec2{-38, 20}})
        EXPECT_THAT(at(edge), Shows(kRed)) << edge.x << ", " << edge.y;
}

TEST_F(PixelTest, FillsMirrorsAndMasksCutTheRightSide) {
    const auto addSquare = [](Node& node, Image::Fill fill, float amount) {
        Image& image = node.sized({40, 40}).add<Image>();
        image.color = kRed;
        image.fill = fill;
        image.fillAmount = amount;
    };
    // Three quarters clockwise from the top leave the upper left quarter open, which is why (-10,
    // 10) is white below.
    addSquare(world().addNode("Pie"), Image::Fill::Clockwise, 0.75f);
    Node& mirrored = world().addNode("Mirrored").at({100, 0});
    // Mirrored, the half filled from the left shows on the right: 110 is red and 90 is white.
    mirrored.setScale({-1, 1});
    addSquare(mirrored, Image::Fill::FromLeft, 0.5f);
    Node& mask = world().addNode("Mask").at({200, 0}).sized({20, 20});
    mask.add<Mask>();
    // The square is 40 wide in a mask of 20, so it shows from 190 to 210 and no further.
    addSquare(mask.addChild("Inside"), Image::Fill::FromLeft, 1);
    shoot();

    for (const Vec2 red : {Vec2{10, 10}, {10, -10}, {-10, -10}, {110, 0}, {208, 8}}) {
        EXPECT_THAT(at(red), Shows(kRed)) << red.x << ", " << red.y;
    }
    for (const Vec2 white : {Vec2{-10, 10}, {90, 0}, {212, 0}, {200, 12}}) {
        EXPECT_THAT(at(white), Shows(kWhite)) << white.x << ", " << white.y;
    }
}

TEST_F(PixelTest, ATurnedWhiteSpriteLeavesNoDarkFringe) {
    // Turned, the sprite has to be filtered, which mixes its edge with clear pixels. Were their
    // colour to count, the edge would turn dark; star and paper are both white, so any darker
    // pixel gives it away.
    addSprite("star").node().setRotation(20);
    shoot();
    // Half a unit is one pixel, so this reads a whole row of 40 without a gap.
    for (float x = -10; x < 10; x += 0.5f) ASSERT_THAT(at({x, 2}), Shows(kWhite));
}

TEST_F(PixelTest, TextIsFilledOverItsStrokeWithTheShadowBelow) {
    const TextStyle style{.size = 100, .outline = 0.2f, .outlineColor = kBlue, .shadow = 0.07f};
    world().addNode("Text").add<Text>("III", style).color = kRed;
    shoot();
    EXPECT_THAT(at({0, 0}), Shows(kRed));
    EXPECT_THAT(at({0, 42}), Shows(kBlue));
    // At 49 above the middle the stroke has ended, but at 49 below it the shadow, in the stroke's
    // colour, still shows. It is set 0.07 of 100, or 7 units, downwards.
    EXPECT_THAT(at({0, 49}), Shows(kWhite));
    EXPECT_THAT(at({0, -49}), Shows(kBlue));
}

/// A widget of translucent layers and text, over a red band that shows through it.
Node& addWidget(std::string name, Vec2 place) {
    // Wider than the widget by 20 on either side, and added first so that it lies beneath. The
    // name is copied here, before it is moved from on the next line.
    world().addNode(name + "Band").at(place).sized({160, 20}).add<Image>().color = kRed;
    Node& widget = world().addNode(std::move(name)).at(place).sized({120, 60});
    widget.add<RoundedBox>(BoxStyle{kBlue.withAlpha(0.6f), kBlue.withAlpha(0.2f), 14, kBlue, 3});
    widget.addChild("Gloss").sized({100, 20}).at({0, 12}).add<RoundedBox>(
        BoxStyle{kWhite.withAlpha(0.4f), {}, 8});
    widget.addChild("Text").add<Text>("Kept", TextStyle{.size = 24, .outline = 0.2f}).color = kWhite;
    return widget;
}

/// How many pixels differ by more than `levels` in a channel.
int differing(const Bitmap& one, const Bitmap& other, int levels) {
    int count = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const Rgba a = one.pixels[i], b = other.pixels[i];
        // A pixel counts once, by its worst channel, and alpha is left out. Both pictures must be
        // of one size, as the pixels are paired by index.
        count += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > levels;
    }
    return count;
}

TEST_F(PixelTest, AKeptWidgetLooksAsItDoesPaintedLayerByLayer) {
    Node& painted = addWidget("Painted", {-100, 0});
    // Opaque, so that what lies under its middle is left out.
    Node& solid = world().addNode("Solid").at({100, 0}).sized({120, 60});
    solid.add<RoundedBox>(BoxStyle{kBlue, kBlue, 14});
    solid.addChild("Text").add<Text>("Kept", TextStyle{.size = 24}).color = kWhite;
    // Shot before either widget is kept: this is the picture to match.
    shoot();
    const Bitmap layers = picture;
    painted.add<Kept>();
    solid.add<Kept>();
    // More than one frame, so that a picture kept from one is also shown in the next.
    for (int frame = 0; frame < 3; ++frame) shoot();
    EXPECT_EQ(differing(layers, picture, 2), 0) << "by more than premultiplied rounding";
    // Inside the widget but clear of the red band, which reaches only 10 from the middle. Two
    // shots without the widget would be alike as well.
    EXPECT_THAT(at({-150, -22}), ::testing::Not(Shows(kWhite))) << "the widget shows";
}

TEST_F(PixelTest, AKeptWidgetShowsWhatChangesAndWhereItMoves) {
    Node& widget = addWidget("Widget", {-100, 0});
    widget.add<Kept>();
    shoot();
    Text& text = widget.child("Text").get<Text>();
    widget.get<RoundedBox>().style = BoxStyle{kRed, kRed, 14};
    // Emptied so that no letter lies over the point read below.
    text.text = "";
    shoot();
    EXPECT_THAT(at({-100, 0}), Shows(kRed)) << "painted anew";

    widget.at({150, 80});
    shoot();
    EXPECT_THAT(at({150, 80}), Shows(kRed));
    // In the widget's old place but above the band, which stays behind and would show red.
    EXPECT_THAT(at({-100, 25}), Shows(kWhite)) << "nothing left where it was";
}

TEST_F(PixelTest, AKeptWidgetThatGrowsFromFrameToFrameIsShownScaled) {
    Node& widget = world().addNode("Widget").sized({100, 40});
    widget.add<RoundedBox>(BoxStyle{kBlue, kBlue, 6});
    widget.add<Kept>();
    // A new scale in each frame, so there is no size at rest to paint for. At 1.6 the box reaches
    // 80 from the middle: 75 lies in it and 85 does not.
    for (const float scale : {1.f, 1.2f, 1.4f, 1.6f}) {
        widget.setScale(scale);
        shoot();
    }
    EXPECT_THAT(at({75, 0}), Shows(kBlue)) << "beyond its size at rest";
    EXPECT_THAT(at({85, 0}), Shows(kWhite));
    // Twelve frames at one scale give the widget time to settle. Being painted afresh must not
    // change where its edge is.
    for (int frame = 0; frame < 12; ++frame) shoot();
    EXPECT_THAT(at({75, 0}), Shows(kBlue)) << "settled, and painted as it stands";
    EXPECT_THAT(at({85, 0}), Shows(kWhite));
}

TEST_F(PixelTest, AScreenshotIsWrittenOrFailsAloud) {
    window.draw();
    window.present();
    // Read after present(), which must not lose the picture that was drawn.
    EXPECT_THAT(window.screenshot().at(0, 0), Shows(kWhite));
    window.saveScreenshot(profile.path() / "shot.png");
    EXPECT_GT(std::filesystem::file_size(profile.path() / "shot.png"), 0u);
    EXPECT_THROW(window.saveScreenshot(profile.path() / "missing/shot.png"), std::runtime_error);
    // Linux opens this device but refuses every write as if the disk were full. The failure thus
    // comes while writing, whereas the missing folder above fails on opening.
    EXPECT_THROW(window.saveScreenshot("/dev/full"), std::runtime_error);
}

}  // namespace
