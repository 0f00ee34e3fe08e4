/*
 * Checks the text that countdowns, countups, the day-end clock and the rolling number write into a
 * label, and when each of them stops. A test adds one controller to the label, moves time with
 * wait or single frames, and reads the text through shown. Expected values lie well between two
 * whole seconds, so the length of a frame cannot tip them.
 */
#include "core/ui/timers/CountdownController.h"
#include "core/ui/timers/CountupController.h"
#include "core/ui/timers/TextValueCountTo.h"
#include "core/ui/timers/TimeToDayEndController.h"
#include "engine/draw/Text.h"
#include "support/EngineTest.h"

using namespace std::chrono_literals;

namespace {

class Timers : public EngineTest {
protected:
    Node& label = world().addNode("label");
    // Refers to the live text of the component, so it needs no refresh. It must be declared after
    // label, from which it is initialised.
    std::string& shown = label.add<Text>().text;
};

}  // namespace

TEST(TimeFormat, RoundsToTheMillisecondAndDropsTheRest) {
    // 59.9996 rounds to 60.000 seconds and gives "01:00", while 0.9 stays 0.900 and loses its
    // fraction. Hours run past a day, and huge values stop at 1,000,000,000 seconds, which is
    // 277777:46:40.
    const std::pair<float, const char*> cases[] = {
        {0.9f, "00:00"},    {-0.5f, "00:00"},    {65, "01:05"},          {59.9996f, "01:00"},
        {3725, "01:02:05"}, {90000, "25:00:00"}, {1e30f, "277777:46:40"}};
    for (const auto& [time, text] : cases) EXPECT_EQ(CountdownController::secondsToString(time), text);
    // The countup shows no hours: 3725 - 3600 leaves 125 seconds.
    EXPECT_EQ(CountupController::secondsToString(3725), "02:05");
}

TEST_F(Timers, ACountdownWaitsForPausesAndStopsThenEndsOnce) {
    int finished = 0;
    // The countdown removes itself when it ends, so a Ref is held, which then turns false.
    const Ref countdown = label.add<CountdownController>(10.f);
    countdown->onCountFinish.add([&] { ++finished; });
    frames();
    EXPECT_EQ(shown, "00:10");
    wait(3.5f);

    gameTime().scale = 0;
    wait(20);
    gameTime().scale = 1;
    countdown->stop = true;
    wait(20);
    // 10 - 3.5 leaves 6.5 seconds; neither wait of 20 counted.
    EXPECT_EQ(shown, "00:06");

    countdown->stop = false;
    wait(6.4f);
    EXPECT_EQ(finished, 0);
    wait(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shown, "00:00");
    EXPECT_FALSE(countdown);
}

TEST_F(Timers, ARealTimeCountdownKeepsItsHeadStartAndShowsAgainAfterBeingHidden) {
    gameTime().scale = 0;
    auto& countdown = label.add<CountdownController>(60.f);
    countdown.useTimeScale = false;
    // The argument is time already spent: 60 - 10 gives "00:50", and 5.5 seconds later 44.5 is
    // left.
    countdown.resetTime(10);
    frames();
    EXPECT_EQ(shown, "00:50");
    label.setActive(false);
    label.setActive(true);
    wait(5.5f);
    EXPECT_EQ(shown, "00:44");
}

TEST_F(Timers, ACountupRunsUntilItIsStopped) {
    auto& countup = label.add<CountupController>();
    wait(2.5f);
    countup.stopCount();
    wait(5);
    EXPECT_EQ(shown, "00:02");
    // Setting the time also starts a stopped countup again, here from 60.
    countup.resetTime(60);
    wait(1.5f);
    EXPECT_EQ(shown, "01:01");
}

TEST_F(Timers, TheDayEndsAtLocalMidnight) {
    // The test clock starts at noon, so this leaves 0.6 seconds of the day. After 1.1 more, the
    // count begins anew from the next midnight.
    wallClock().shift(11h + 59min + 59s + 400ms);
    label.add<TimeToDayEndController>();
    frames();
    EXPECT_EQ(shown, "0:00:00");
    wait(1.1f);
    EXPECT_EQ(shown, "23:59:59");
}

TEST_F(Timers, ANumberCountsToItsTargetWithoutPassingIt) {
    auto& counter = label.add<TextValueCountTo>();
    shown = "500";
    for (const std::int64_t target : {1100, 0}) {
        const std::int64_t from = std::stoll(shown);
        counter.newValueTo(target, 0.6f);
        std::vector<std::int64_t> progress;
        for (int frame = 0; frame < 30; ++frame) {
            engine->runFrame(0.033f);
            // Progress in percent rises for a falling count too, since both differences are then
            // negative. Passing the target would force a step back and break the sorting.
            progress.push_back((std::stoll(shown) - from) * 100 / (target - from));
        }
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        EXPECT_NEAR(progress[9], 50, 5);
        EXPECT_EQ(shown, std::to_string(target));
    }
}

TEST_F(Timers, TheCountThatStartsLastWinsWhateverIsShown) {
    auto& counter = label.add<TextValueCountTo>();
    shown = "no number";
    // Starts after 0.3 seconds, in the middle of the count to 1000, and takes the label over.
    counter.newValueTo(7, 0.2f, 0.3f);
    counter.newValueTo(1000, 0.6f);
    wait(1);
    EXPECT_EQ(shown, "7");
}
