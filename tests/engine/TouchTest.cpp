/*
 * Plays touches, keys and wheel turns against small scenes and checks which nodes answer, in what
 * order they draw and where they lie. The fixture's buttons append their names to a shared list,
 * so a test reads off both which clicks arrived and their order. Coordinates have their origin in
 * the middle of the window.
 */
#include "engine/draw/Image.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Visible.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class TouchTest : public EngineTest {
protected:
    static Node& canvas(int order) {
        Node& node = world().addNode("canvas").stretched();
        node.add<Canvas>(order);
        return node;
    }
    static Node& touchable(Node& node) {
        node.add<Image>().takesTouches = true;
        return node;
    }
    Node& button(Node& parent, const std::string& name, Vec2 at = {}) {
        Node& node = touchable(parent.addChild(name).at(at).sized({100, 40}));
        // The name is captured by copy because the handler runs long after this call has returned.
        node.add<Button>().onClick.add([this, name] { clicks.push_back(name); });
        return node;
    }

    std::vector<std::string> clicks;
};

TEST_F(TouchTest, OnlyTheTopOfStackedPopupsIsReached) {
    Node& overlay = canvas(10);
    button(canvas(0), "scene");
    Node& lower = touchable(overlay.addChild("lower").stretched());
    button(lower, "lower");
    Node& upper = touchable(overlay.addChild("upper").stretched());
    button(upper, "upper", {200, 0});

    // The upper panel covers the middle, so this tap reaches no button at all. Later the same spot
    // gives "lower" once the upper panel lets touches through, and "scene" once the lower one is
    // inactive.
    tap({});
    tap({200, 0});
    upper.add<OpacityGroup>().takesTouches = false;
    tap({});
    lower.setActive(false);
    tap({});
    EXPECT_THAT(clicks, ElementsAre("upper", "lower", "scene"));
}

TEST_F(TouchTest, EachFingerClicksOnlyWhereItBothPressedAndLifted) {
    Node& screen = canvas(0);
    button(screen, "left", {-100, 0});
    button(screen, "right", {100, 0});
    press({-100, 0}, 1);
    press({100, 0}, 2);
    release({100, 0}, 2);
    // Finger 1 pressed on the left button and lifts over the right one, so neither of them is
    // clicked by it.
    release({100, 0}, 1);
    EXPECT_THAT(clicks, ElementsAre("right"));
}

TEST_F(TouchTest, DraggingAListScrollsItWithoutClickingAndItComesToRestInRange) {
    Node& view = touchable(canvas(0).addChild("view").sized({100, 100}));
    view.add<Mask>();
    auto& scroll = view.add<ScrollView>(Axis::Vertical);
    scroll.content = view.addChild("content").pivoted(anchor::kTop).pinned(anchor::kTop);
    scroll.content->add<Stack>(Axis::Vertical).fitsLength = true;
    for (const char* name : {"first", "second", "third", "fourth", "fifth"}) button(*scroll.content, name);
    frames();
    EXPECT_EQ(scroll.normalizedPosition(), 1);
    tap({0, -90});  // The fourth row is there, but outside the mask.

    press({0, -40});
    // Five rows of 40 in a view of 100 leave at least 100 to scroll, but the finger moves only 60.
    // The list has to glide the rest of the way and stop at the end, where the position is 0; the
    // top is 1.
    for (const float y : {-20.f, 0.f, 20.f}) move({0, y});
    release({0, 20});
    wait(3);
    EXPECT_NEAR(scroll.normalizedPosition(), 0, 1e-3);
    tap({0, -40});
    EXPECT_THAT(clicks, ElementsAre("fifth"));

    send(WheelEvent{{}, 5});
    wait(3);
    EXPECT_NEAR(scroll.normalizedPosition(), 1, 1e-3);
}

TEST_F(TouchTest, FieldTakesWholeCharactersUpToItsLimitWhileFocused) {
    Node& node = touchable(canvas(0).addChild("field").sized({100, 40}));
    auto& field = node.add<InputField>();
    field.label = node.addChild("label").add<Text>();
    field.characterLimit = 3;
    send(TypedText{"unheard"});
    tap({});
    // The line break is dropped and the limit counts characters, not bytes, so three characters of
    // several bytes fit and the exclamation mark does not.
    send(TypedText{"я\n漢字!"});
    EXPECT_EQ(field.text, "я漢字");
    send(Key::Backspace);
    // This lies outside the field, which reaches 50 to either side, and takes the focus away. The
    // second Backspace must therefore change nothing.
    tap({300, 0});
    send(Key::Backspace);
    EXPECT_EQ(field.text, "я漢");
}

TEST_F(TouchTest, DrawOrderStaysInsideItsGroup) {
    Node& screen = canvas(0);
    Node& figure = screen.addChild("figure");
    figure.add<DrawGroup>();
    // This order counts only against the cape. The popup still draws over the hat, because the
    // figure is drawn as a whole in its place among its siblings.
    touchable(figure.addChild("hat")).drawOrder = 5;
    touchable(figure.addChild("cape")).drawOrder = -5;
    touchable(screen.addChild("popup"));
    touchable(canvas(-1).addChild("sky"));

    std::vector<std::string> order;
    for (const Visible& item : collectVisible()) order.push_back(item.graphic->node().name);
    EXPECT_THAT(order, ElementsAre("sky", "cape", "hat", "popup"));
}

TEST_F(TouchTest, AnchoredNodesFollowTheWindowsEdges) {
    const Node& corner = canvas(0).addChild("corner").pinned(anchor::kTopRight, {-10, -10});
    // The expected point is half the canvas less the inset of 10. At 2400 by 1080 the canvas
    // measures 1000 by 450 units, at 1024 by 768 it measures 800 by 600, so neither side is fixed.
    for (const auto& [pixels, expected] :
         {std::pair<Vec2, Vec2>{{2400, 1080}, {490, 215}}, {{1024, 768}, {390, 290}}}) {
        screen().pixelSize = pixels;
        frames();
        EXPECT_THAT(corner.worldPosition(), IsNear(expected, 1e-3));
    }
}

}  // namespace
