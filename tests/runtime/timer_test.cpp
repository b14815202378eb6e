/*
 * Counts frames to check when a Timer ticks, completes, stops and starts again. The fixture starts
 * a timer of two ticks a second apart, and its listeners write each count, and "!" on completion,
 * into one string, so a full round reads "12!". Time moves only through run.tick, where 30 frames
 * make a second.
 */
#include "runtime/time/timer.h"

#include "support/test_run.h"

#include <gtest/gtest.h>

#include <functional>

namespace brimlo {
namespace {

using namespace std::chrono_literals;

// In frames: 5 * 30.
constexpr int FIVE_SECONDS = 150;

struct TimerTest : testing::Test {
    TimerTest() {
        timer->addListener(Timer::TICK, {&owner, [this] { heard += std::to_string(timer->currentCount()); }});
        timer->addListener(Event::COMPLETE, {&owner, [this] { heard += '!'; }});
        timer->start();
    }

    TestRun run;
    Owner owner;
    // Held by pointer, so that a test can replace the timer or destroy it from within a listener.
    std::unique_ptr<Timer> timer = std::make_unique<Timer>(1s, 2);
    std::string heard;
};

TEST_F(TimerTest, TicksAsOftenAsAskedAndThenCompletes) {
    run.tick(29);
    // Starting a running timer changes nothing: the tick still comes on frame 30, not on frame 59.
    timer->start();
    EXPECT_EQ(heard, "");
    run.tick();
    EXPECT_EQ(heard, "1");
    run.tick(90);
    EXPECT_EQ(heard, "12!");
    EXPECT_FALSE(timer->running());
}

// The first tick comes on frame 30, and the stop on frame 45. The new start waits for a whole
// second again, so 15 frames bring no tick. The new delay then counts from its own call: 59 frames
// are too few, and the 60th brings the second tick.
TEST_F(TimerTest, StoppingKeepsTheCountAndANewDelayStartsTheIntervalAnew) {
    run.tick(45);
    timer->stop();
    run.tick(90);
    timer->start();
    run.tick(15);
    timer->setDelay(2s);
    run.tick(59);
    EXPECT_EQ(heard, "1");
    run.tick();
    EXPECT_EQ(heard, "12!");
}

TEST_F(TimerTest, ARestartOnTheLastTickBeginsAnotherRound) {
    const auto restart = [this] {
        // This listener was added after the fixture's, so the count of the current tick is already
        // in the string. The second round ends at "1212", which no longer matches, so there is no
        // third.
        if (heard == "12") {
            timer->reset();
            timer->start();
        }
    };
    timer->addListener(Timer::TICK, {&owner, restart});
    run.tick(200);
    // One "!" only: the first round does not complete, as the listener had already restarted the
    // timer.
    EXPECT_EQ(heard, "1212!");
}

TEST_F(TimerTest, AListenerThatStopsResetsOrRestartsItOnTheLastTickHasTakenItOver) {
    struct Case {
        std::string_view name;
        std::function<void(Timer&)> onLastTick;
        std::string heard;
        bool running;
        int count;
    };
    // A timer that its listener took over does not complete on that tick. With the new delay, set
    // on the tick at 2 s, a third tick follows at 4 s, within the five seconds run; its count of 3
    // is past the limit of 2, so it completes then.
    const std::vector<Case> cases{
        {"stopped", [](Timer& timer) { timer.stop(); }, "12", false, 2},
        {"reset", [](Timer& timer) { timer.reset(); }, "12", false, 0},
        // Started afresh with its count kept, it ticks once more, as a stopped timer does.
        {"restarted",
         [](Timer& timer) {
             timer.stop();
             timer.start();
         },
         "123!", false, 3},
        {"given a new delay", [](Timer& timer) { timer.setDelay(2s); }, "123!", false, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        heard.clear();
        // Replaces the timer of the fixture or of the previous case, along with its listeners, so
        // each case starts from a count of 0.
        timer = std::make_unique<Timer>(1s, 2);
        timer->addListener(Timer::TICK, {&owner, [&] {
                                             heard += std::to_string(timer->currentCount());
                                             if (timer->currentCount() == 2)
                                                 test.onLastTick(*timer);
                                         }});
        timer->addListener(Event::COMPLETE, {&owner, [this] { heard += '!'; }});
        timer->start();
        run.tick(FIVE_SECONDS);
        EXPECT_EQ(heard, test.heard);
        EXPECT_EQ(timer->running(), test.running);
        EXPECT_EQ(timer->currentCount(), test.count);
    }
}

TEST_F(TimerTest, AListenerMayDestroyTheTimer) {
    // Makes the first tick the last one too. The completion would follow it, but the timer is gone
    // by then, so no "!" is heard.
    timer->setRepeatCount(1);
    timer->addListener(Timer::TICK, {&owner, [this] { timer.reset(); }});
    run.tick(90);
    EXPECT_EQ(heard, "1");
}

} // namespace
} // namespace brimlo
