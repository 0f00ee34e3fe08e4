/*
 * Checks how touch widgets turn presses and releases into events, sounds and a scale animation.
 * The fixture places a 100 by 100 area around the origin with a face inside it that lurches. Tests
 * press and release at points and compare the string of events heard, while the clip's known
 * course lets them read the elapsed time from the face's scale.
 */
#include "core/ui/touch/ButtonLurchController.h"
#include "core/ui/touch/RectTransformTouch.h"
#include "core/ui/touch/UpdateDragThreshold.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

namespace {

class TouchWidgets : public EngineTest {
protected:
    static constexpr Vec2 kInside{0, 0};
    static constexpr Vec2 kOutside{200, 0};

    TouchWidgets() {
        resources().addAsset<AnimationClip>("Lurch", [] {
            auto clip = std::make_shared<AnimationClip>();
            // Evenly up to double size at 0.2 seconds and back at 0.4, so 0.15 seconds after a
            // press the scale is about 1.75.
            clip->scale("", {{0, 1}, {0.2f, 2}, {0.4f, 1}});
            return clip;
        });
    }

    ButtonLurchController& addLurch(bool takesTouches = true) {
        // The area is off while the fields are set, so the component becomes active with its mode
        // and target already in place. Passing false selects polling instead of touch events.
        area.setActive(false);
        auto& lurch = area.add<ButtonLurchController>();
        lurch.animateonEventTrigger = takesTouches;
        lurch.LurchTransform = face;
        listen(lurch.onTouched, lurch.onClicked);
        area.setActive(true);
        return lurch;
    }
    void listen(Event<>& touched, Event<>& clicked) {
        touched.add([this] { heard += "touch "; });
        clicked.add([this] { heard += "click "; });
    }
    /// The events of a press at one point and its release at another.
    std::string swipe(Vec2 from, Vec2 to) {
        heard.clear();
        press(from);
        release(to);
        return heard;
    }

    Node& area = world().addNode("area").sized({100, 100});
    Node& face = area.addChild("face");
    std::string heard;
};

}  // namespace

TEST_F(TouchWidgets, APressLurchesFromTheStartEvenInAPause) {
    gameTime().scale = 0;
    addLurch();
    EXPECT_EQ(swipe(kInside, kInside), "touch click ");
    wait(0.15f);
    EXPECT_GT(face.scale().x, 1.7f);
    press(kInside);
    // The second press restarts the clip instead of letting the first one run on from 1.75.
    EXPECT_LT(face.scale().x, 1.1f);
    wait(0.2f);
    EXPECT_GT(face.scale().x, 1.9f);
    wait(0.3f);
    EXPECT_EQ(face.scale(), Vec2(1, 1));
    // The sound belongs to the press: the second one has not been released, yet it was heard.
    EXPECT_THAT(audio().played(), testing::ElementsAre("click", "click"));
}

TEST_F(TouchWidgets, AButtonHiddenInMidLurchComesBackAtRest) {
    addLurch();
    tap(kInside);
    // The face is at about 1.5 here, and hiding must not leave it there.
    wait(0.1f);
    area.setActive(false);
    area.setActive(true);
    frames();
    EXPECT_EQ(face.scale(), Vec2(1, 1));
}

TEST_F(TouchWidgets, ASwitchedOffButtonStaysStillButReportsTheClick) {
    auto& lurch = addLurch();
    lurch.setEnabled(false);
    EXPECT_EQ(swipe(kInside, kInside), "click ");
    lurch.setEnabled(true);
    // A Button that is not interactable silences the widget just as disabling it does: the click
    // is reported, but there is no touch event, sound or movement.
    area.add<Button>().interactable = false;
    EXPECT_EQ(swipe(kInside, kInside), "click ");
    EXPECT_EQ(face.scale(), Vec2(1, 1));
    EXPECT_THAT(audio().played(), testing::IsEmpty());
}

TEST_F(TouchWidgets, AClonedButtonReportsOnceAndForItself) {
    addLurch();
    auto& copy = instantiate(area, nullptr).at(kOutside).get<ButtonLurchController>();
    // The copy's events are listened to afresh. Had it brought the original's listeners along,
    // each event would be heard twice.
    listen(copy.onTouched, copy.onClicked);
    EXPECT_EQ(swipe(kOutside, kOutside), "touch click ");
    EXPECT_GT(copy.LurchTransform->scale().x, 1);
    EXPECT_EQ(face.scale().x, 1);
}

TEST_F(TouchWidgets, APollingButtonWantsBothEndsOfThePressInside) {
    addLurch(false);
    EXPECT_EQ(swipe(kInside, kInside), "touch click ");
    EXPECT_EQ(swipe(kInside, kOutside), "touch ");
    EXPECT_EQ(swipe(kOutside, kInside), "");
    // Polling treats this edge as outside.
    EXPECT_EQ(swipe({-50, 0}, {-50, 0}), "");
}

TEST_F(TouchWidgets, ATouchAreaClicksForAnyReleaseInsideThatItSawPressed) {
    // Pressed before the component exists, so the release that follows is not its click.
    press(kInside);
    auto& touch = area.add<RectTransformTouch>();
    listen(touch.onTouchDown, touch.onClicked);
    release(kInside);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(swipe(kOutside, kInside), "click ");
    // The lower edges belong to the area and the right edge does not: the press counts, the
    // release misses.
    EXPECT_EQ(swipe({-50, -50}, {50, 0}), "touch ");
}

TEST_F(TouchWidgets, TheDragThresholdFollowsTheDensityOfACanvas) {
    screen().dpi = 320;
    const int before = inputRouter().dragThreshold;
    area.add<UpdateDragThreshold>();
    frames();
    // Without a canvas the threshold is left alone. The component keeps looking, and picks up the
    // canvas added next.
    EXPECT_EQ(inputRouter().dragThreshold, before);
    area.add<Canvas>();
    area.setWidth(200);
    frames();
    EXPECT_EQ(inputRouter().dragThreshold, 26);
}
