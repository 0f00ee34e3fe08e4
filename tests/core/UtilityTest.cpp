/*
 * Checks the stateless helpers for numbers, angles and colours, then those that search and change
 * the node tree. The first group needs no engine and runs as plain tests. The rest builds a small
 * tree in the test world, and the expected lists fix the order of results as well as their
 * content.
 */
#include "core/ui/layout/RectTransformResizeByAds.h"
#include "core/util/Destroyer.h"
#include "core/util/FrequencyArray.h"
#include "core/util/UniGOFunc.h"
#include "core/util/UniversalFunc.h"
#include "engine/physics/Contact.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

TEST(UniversalFunc, MeasuresAndWrapsAngles) {
    // Angles run counterclockwise from the right in the range from 0 to 360. A zero vector has no
    // direction and gives 90.
    const std::pair<Vec2, float> directions[] = {{{1, 0}, 0},    {{0, 1}, 90},   {{-1, 0}, 180},
                                                 {{0, -1}, 270}, {{1, -1}, 315}, {{0, 0}, 90}};
    for (const auto& [direction, angle] : directions)
        EXPECT_NEAR(UniversalFunc::vector2ToAngle(direction), angle, 1e-3);

    // Each row is angle, origin and the signed shortest way between them: 10 - 350 is -340, a turn
    // further 20. A half turn may come out with either sign, as -180 and -540 show.
    const float offsets[][3] = {{10, 350, 20},  {350, 10, -20},  {190, 0, -170},
                                {-190, 0, 170}, {-180, 0, -180}, {-540, 0, 180}};
    for (const auto& [angle, origin, offset] : offsets)
        EXPECT_EQ(UniversalFunc::offsetOfAngle(angle, origin), offset) << angle;
}

TEST(UniversalFunc, ClampsOrWrapsBetweenBoundsInEitherOrder) {
    // Wrapping moves by whole spans: 370 - 360 is 10, and -750 + 3 * 360 is 330.
    EXPECT_EQ(UniversalFunc::clamp(370, 0, 360, true), 10);
    EXPECT_EQ(UniversalFunc::clamp(-750, 360, 0, true), 330);
    // A value that lands on the upper bound stays there instead of becoming 0.
    EXPECT_EQ(UniversalFunc::clamp(720, 0, 360, true), 360);
    EXPECT_EQ(UniversalFunc::clamp(370, 360, 0, false), 360);
    // With equal bounds the span is zero, so stepping by it would never get anywhere.
    EXPECT_EQ(UniversalFunc::clamp(5, 3, 3, true), 3);
}

TEST(UniversalFunc, FlooringStopsAtTheLargestBalance) {
    EXPECT_EQ(UniversalFunc::FloorToLong(1899.95), 1899);
    // Converting a double beyond the range of the integer is undefined in C++, so the limit has to
    // be applied before the conversion.
    EXPECT_EQ(UniversalFunc::FloorToLong(1e30), INT64_MAX);
}

TEST(UniversalFunc, ParsesColours) {
    EXPECT_EQ(UniversalFunc::parseColor("fdd800"), Color::hex(0xFDD800));
    // Both prefixes are skipped, and the last two of eight digits are the opacity: 8F is 143 of
    // 255.
    EXPECT_EQ(UniversalFunc::parseColor("#0x00FF378F"), Color::hex(0x00FF37, 143.f / 255));
    // A wrong number of digits gives the default colour, while six characters that are not all hex
    // digits throw. The minus sign matters because common number parsers accept it.
    EXPECT_EQ(UniversalFunc::parseColor("00000"), Color());
    for (const char* text : {"12345g", "-12345"})
        EXPECT_THROW(UniversalFunc::parseColor(text), std::invalid_argument) << text;
}

using Utility = EngineTest;

TEST_F(Utility, PicksByWeight) {
    // Each pair is a weight and a value. Value 0 has weight 1 of 4 in total, hence about 1000 of
    // 4000 picks, and weight 0 is never picked.
    const FrequencyArray<int> array({{1, 0}, {0, 1}, {3, 2}});
    int picks[3] = {};
    for (int i = 0; i < 4000; ++i) ++picks[array.GetRandomValue()];
    EXPECT_NEAR(picks[0], 1000, 120);
    EXPECT_EQ(picks[1], 0);
    EXPECT_EQ(FrequencyArray<int>({}).GetRandomValue(), 0);
}

TEST_F(Utility, WalksUpAndDownTheTree) {
    Node& top = world().addNode("top");
    Node& left = top.addChild("left");
    Node& leaf = left.addChild("leaf");
    Node& right = top.addChild("right");
    right.setActive(false);
    left.add<Destroyer>();
    leaf.add<Destroyer>();

    // Level by level, without the starting node but with inactive ones.
    EXPECT_THAT(UniGOFunc::getAllChildren(top), ElementsAre(&left, &right, &leaf));
    // The search begins above the leaf, although the leaf has a Destroyer itself. When no ancestor
    // matches, the node passed in comes back, as the Canvas case shows.
    EXPECT_EQ(&UniGOFunc::getParent<Destroyer>(leaf), &left);
    EXPECT_EQ(&UniGOFunc::getParent<Canvas>(leaf), &leaf);
    EXPECT_THAT(UniGOFunc::getParents(leaf), ElementsAre(&leaf, &left, &top));
    EXPECT_THAT(UniGOFunc::getParents<Destroyer>(leaf), ElementsAre(&leaf, &left));
    // A type that the node lacks adds no null entry. The extra parentheses keep the macro from
    // splitting at the comma between the template arguments.
    EXPECT_THAT((UniGOFunc::getAllComponents<Canvas, Destroyer>(leaf)), ElementsAre(leaf.find<Destroyer>()));
}

TEST_F(Utility, PopupsGoOnTheCanvasThatIsDrawnLast) {
    resources().addTemplate("Popup", [](Node& root) { root.add<Destroyer>(); });
    EXPECT_EQ(UniGOFunc::uppderCanvas(), nullptr);
    EXPECT_THROW(UniGOFunc::InstantiatePopup("Popup"), std::runtime_error);

    Canvas& first = world().addNode("first").add<Canvas>(5);
    Node& last = world().addNode("last").add<Canvas>(5).node();
    world().addNode("low").add<Canvas>(1);
    world().addNode("hidden").add<Canvas>(9).node().setActive(false);
    // Two canvases share the highest active order. This search returns the first of them, whereas
    // popups go on the last, which is drawn over it.
    EXPECT_EQ(UniGOFunc::uppderCanvas(), &first);
    EXPECT_EQ(UniGOFunc::InstantiatePopupAdsSize<Destroyer>("Popup").node().parent(), &last);

    Node& panel = last.addChild("panel").add<RectTransformResizeByAds>().node();
    // Only the AdsSize variant prefers the resized panel; the plain one stays on the canvas
    // itself.
    EXPECT_EQ(UniGOFunc::InstantiatePopupAdsSize<Destroyer>("Popup").node().parent(), &panel);
    EXPECT_EQ(UniGOFunc::InstantiatePopup<Destroyer>("Popup").node().parent(), &last);
}

TEST_F(Utility, ReadyMadeRoutinesActOnceAtTheirMoment) {
    auto& host = world().addNode("host").add<Destroyer>();
    std::string acted;
    const auto note = [&](char letter) { return [&acted, letter] { acted += letter; }; };
    gameTime().scale = 0;
    host.start(UniGOFunc::delayCoroutine(note('s'), 0.1f));
    host.start(UniGOFunc::delayCoroutineRealtime(note('r'), 0.1f));
    host.start(UniGOFunc::WaitCoroutine([] { return gameTime().scale > 0; }, note('w')));
    host.start(UniGOFunc::JumpFrame(note('2'), 2));
    host.start(UniGOFunc::endFrameCoroutine(note('e')));
    host.start(UniGOFunc::JumpFrame(note('0'), 0));
    // A routine runs up to its first wait as soon as it is started, so a jump of zero frames acts
    // before any frame.
    EXPECT_EQ(acted, "0");
    wait(1);
    EXPECT_EQ(acted, "0e2r");
    gameTime().scale = 1;
    wait(1);
    // The condition is met as soon as time moves, while the scaled delay still needs its 0.1
    // seconds.
    EXPECT_EQ(acted, "0e2rws");
}

TEST_F(Utility, FindsAndSwitchesTheCollidersOfANode) {
    Node& node = world().addNode("node").at({100, 0});
    auto& body = node.add<RigidBody>();
    auto& box = node.add<BoxCollider>(Vec2{10, 10});
    auto& circle = node.add<CircleCollider>(8.f);
    EXPECT_TRUE(UniGOFunc::isColliderOverlapPoint(node, {107, 0}));
    // Outside the box, which ends at 105, and also outside the circle: the distance is about 9.9
    // against a radius of 8.
    EXPECT_FALSE(UniGOFunc::isColliderOverlapPoint(node, {107, 7}));

    UniGOFunc::enableRigidBody2D({&body, &box}, false);
    EXPECT_FALSE(body.simulated);
    // True leaves out disabled colliders, false returns them too.
    EXPECT_THAT(UniGOFunc::getAllCollider2D({&node}, true), ElementsAre(&circle));
    EXPECT_THAT(UniGOFunc::getAllCollider2D({&node}, false), ElementsAre(&box, &circle));
}
