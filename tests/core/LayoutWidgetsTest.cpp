/*
 * These tests check components that size, place, mirror, wrap or replace nodes, and a few
 * developer tools. They share a panel centred on the world's origin and a small "Card" template.
 * Widgets are hung on the panel, frames are run so that the components act, and the resulting
 * rectangles are compared.
 */
#include "core/dev/ActualizationChildPrefabs.h"
#include "core/dev/ClearPlayerPref.h"
#include "core/dev/FPSController.h"
#include "core/services/BannerAdsVisibility.h"
#include "core/ui/layout/CameraFitRectTransform.h"
#include "core/ui/layout/CanvasWorldSpaceScaler.h"
#include "core/ui/layout/InfiniteScrollController.h"
#include "core/ui/layout/RectTransformCloneSize.h"
#include "core/ui/layout/RectTransformPositionFlip.h"
#include "core/ui/layout/RectTransformResizeByAds.h"
#include "core/ui/layout/TransformUpdater.h"
#include "core/ui/layout/UpdatePrefab.h"
#include "support/EngineTest.h"

namespace {

class LayoutWidgets : public EngineTest {
protected:
    LayoutWidgets() {
        // The pivot is the middle of the left side, so a card's position names that point and not
        // its centre.
        resources().addTemplate("Card", [](Node& root) { root.sized({40, 20}).pivoted(anchor::kLeft); });
    }

    /// A child of the panel with a component that `setUp` fills in before it comes to life.
    template <class T>
    Node& addWidget(const std::function<void(T&)>& setUp) {
        Node& node = panel.addChild("widget").at({30, 10});
        node.setActive(false);
        setUp(node.add<T>());
        node.setActive(true);
        return node;
    }

    // The panel spans -200 to 200 across and -100 to 100 in height; the expected numbers in the
    // tests follow from these edges.
    Node& panel = world().addNode("panel").sized({400, 200});
};

using DeveloperTools = LayoutWidgets;

}  // namespace

TEST_F(LayoutWidgets, TheBannerPanelAlwaysReachesTheTop) {
    // The margins are left, top, right and bottom. Three of them hold, giving -200 + 10, 200 - 20
    // and -100 + 30, while the top margin of 50 gives way and the area reaches 100.
    Node& area = panel.addChild("area").stretched(10, 50, 20, 30);
    int changes = 0;
    area.add<RectTransformResizeByAds>().OnDimensionChange.add([&] { ++changes; });
    frames();
    EXPECT_EQ(area.worldRect(), (Rect{{-190, -70}, {180, 100}}));
    BannerAdsVisibility::OnBannerAdsVisibilityChange(true);
    // The count covers the first frames and the banner's announcement together.
    EXPECT_EQ(changes, 2);
}

TEST_F(LayoutWidgets, ASizeCloneOnlyGrowsUnlessItMayShrink) {
    Node& followed = panel.addChild("followed").at({-5, -7});
    Node& clone = addWidget<RectTransformCloneSize>([&](auto& widget) { widget.follow = followed; });
    clone.setSize({50, 50});
    followed.setSize({80, 20});
    frames();
    // Each axis is decided by itself: the width grows from 50 to 80, but the followed height of 20
    // is less than 50 and is not taken.
    EXPECT_EQ(clone.size(), Vec2(80, 50));
    // The place follows only on the axis whose size was taken, so x becomes -5 and y stays at the
    // widget's 10.
    EXPECT_EQ(clone.position(), Vec2(-5, 10));

    clone.get<RectTransformCloneSize>().smaller = true;
    followed.setSize({10, 20});
    frames();
    EXPECT_EQ(clone.worldRect(), followed.worldRect());
}

TEST_F(LayoutWidgets, FlippingMirrorsAPlaceAndUndoesItself) {
    // The anchor lies at a quarter of the width, x = -100, so the button covers -90 to -50.
    // Mirrored about the panel's centre it must cover 50 to 90 at the same height.
    Node& button = panel.addChild("button").pinned({0.25f, 0}, {10, 5}).pivoted({0, 0}).sized({40, 20});
    const Rect before = button.worldRect();
    RectTransformPositionFlip::flipPosition(button);
    EXPECT_EQ(button.worldRect(), (Rect{{-before.max.x, before.min.y}, {-before.min.x, before.max.y}}));
    RectTransformPositionFlip::flipPosition(button);
    EXPECT_EQ(button.worldRect(), before);
}

TEST_F(LayoutWidgets, AFittedCameraShowsItsRectangleWhereItLies) {
    auto& camera = world().addNode("camera").add<Camera>();
    auto& fit = panel.add<CameraFitRectTransform>();
    fit.RectTransform = panel;
    fit.Camera = camera;
    // The second place shows that the camera follows a panel that moves after the first fit.
    for (const Vec2 place : {Vec2{0, 0}, Vec2{120, -40}}) {
        panel.setPosition(place);
        frames();
        EXPECT_THAT(camera.area().min, IsNear(panel.worldRect().min, 0.01f));
        // A world point must map to itself, so fitting the camera may not shift or scale what is
        // drawn.
        EXPECT_THAT(camera.view().point({33, 44}), IsNear(Vec2(33, 44), 0.01f));
    }
}

TEST_F(LayoutWidgets, AScalerTouchesItsCanvasesOnlyWhenItHasChanged) {
    Node& other = world().addNode("other");
    panel.add<CanvasWorldSpaceScaler>().canvas = {other.add<Canvas>()};
    frames();
    // Activity serves as the marker here: the scaler switches its canvases on when it updates
    // them, so a canvas that stays off was not touched.
    other.setActive(false);
    frames();
    EXPECT_FALSE(other.isActive());
    panel.at({5, 6}).setScale(2);
    frames();
    EXPECT_TRUE(other.isActive());
    EXPECT_EQ(other.worldRect(), panel.worldRect());
}

TEST_F(LayoutWidgets, AnEndlessStripWrapsItsChildrenByItsLength) {
    Node& leaving = panel.addChild("leaving").at({-225, 3}).sized({40, 20});
    // Pivoted at its left side, this child covers 165 to 205 and so reaches past the panel's edge
    // at 200, although its position does not.
    Node& offCentre = panel.addChild("offCentre").at({165, 0}).sized({40, 20}).pivoted(anchor::kLeft);
    auto& strip = panel.add<InfiniteScrollController>();
    strip.ClampStart = panel.addChild("start");
    strip.ClampEnd = panel.addChild("end");
    frames(3);
    // Each child moves by the panel's width of 400: -225 becomes 175 and 165 becomes -235. The
    // height is kept.
    EXPECT_EQ(leaving.position(), Vec2(175, 3));
    EXPECT_EQ(offCentre.position(), Vec2(-235, 0));
}

TEST_F(LayoutWidgets, APlaceholderGivesWayToItsTemplateIfThereIsOne) {
    panel.addChild("slot").pinned(anchor::kTop, {0, -30}).add<UpdatePrefab>("Card").node().setScale(2);
    // No template has this name, so the node must stay and lose only its component.
    Node& orphan = panel.addChild("orphan").add<UpdatePrefab>("Nothing").node();
    frames();
    ASSERT_EQ(panel.childCount(), 2);
    EXPECT_EQ(panel.child(0).name, "[U] Card_[slot]");
    // The slot lies 30 below the top edge at 100, so its centre is at 70. The card's 40 by 20 is
    // doubled by the slot's scale.
    EXPECT_EQ(panel.child(0).worldRect(), Rect::around({0, 70}, {80, 40}));
    EXPECT_EQ(panel.child(0).anchorMin(), anchor::kTop);
    EXPECT_FALSE(orphan.find<UpdatePrefab>());
}

TEST_F(LayoutWidgets, AHolderIsReplacedByItsTemplateOrKeepsItAsAChild) {
    for (const bool asChild : {false, true}) {
        addWidget<TransformUpdater>([&](auto& widget) {
            widget.prefab = resources().loadTemplate("Card");
            widget.UpdateAsChild = asChild;
        });
    }
    frames();
    ASSERT_EQ(panel.childCount(), 2);
    // The widget sits at 30, 10 and the card's pivot is the middle of its left side, so it covers
    // 30 to 70 across and 0 to 20 in height. Both modes must give this place and the name
    // "widget".
    const Rect card{{30, 0}, {70, 20}};
    EXPECT_EQ(panel.child(0).name, "widget");
    EXPECT_EQ(panel.child(0).worldRect(), card);
    EXPECT_EQ(panel.child(1).child("widget").worldRect(), card);
    EXPECT_FALSE(world().find<TransformUpdater>());
}

TEST_F(DeveloperTools, APreviewIsMadeOnceAndTakenAwayAgain) {
    // The panel is off so that the slot's own UpdatePrefab does not start and replace the slot;
    // only the tool acts.
    panel.setActive(false);
    Node& slot = panel.addChild("slot").add<UpdatePrefab>("Card").node();
    auto& tool = panel.add<ActualizationChildPrefabs>();
    tool.isActualizable = true;
    tool.actualize();
    // The repeated call must not add a second preview.
    tool.actualize();
    ASSERT_EQ(slot.childCount(), 1);
    EXPECT_EQ(slot.child("[U] Card_panel").worldRect(), slot.worldRect());
    tool.isActualizable = false;
    tool.actualize();
    wait(0.3f);
    EXPECT_EQ(slot.childCount(), 0);
}

TEST_F(DeveloperTools, TheFrameRateStaysOverWhatOpensLater) {
    // The word template is required because the type of fps depends on the lambda's auto
    // parameter.
    Node& readout = addWidget<FPSController>([](auto& fps) { fps.text = fps.node().template add<Text>(); });
    // The popup is added after the readout, which must move behind it in the order of children and
    // so end at index 1.
    panel.addChild("popup");
    wait(1);
    engine->runFrame(1.f / 30);
    EXPECT_EQ(readout.get<Text>().text, "FPS:30");
    EXPECT_EQ(readout.siblingIndex(), 1);
}

TEST_F(DeveloperTools, ClearingTheProfileLastsIntoTheNextStart) {
    world().addScene("tools", [](Node& root) { root.addChild("clear").add<ClearPlayerPref>(); });
    world().loadScene("tools");
    frames();
    prefs().setInt("score", 12);
    // Saving first makes the score something that would return after a restart if only the values
    // in memory were cleared.
    prefs().save();
    world().find<ClearPlayerPref>()->clearPlayerPref();
    EXPECT_TRUE(world().isQuitRequested());
    restart();
    EXPECT_FALSE(prefs().has("score"));
}
