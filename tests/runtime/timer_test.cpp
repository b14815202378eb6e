#include "runtime/time/timer.h"

#include "support/test_run.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

using namespace std::chrono_literals;

struct TimerTest : testing::Test {
    TimerTest() {
        timer->addListener(Timer::TICK, {&owner, [this] { heard += std::to_string(timer->currentCount()); }});
        timer->addListener(Event::COMPLETE, {&owner, [this] { heard += '!'; }});
        timer->start();
    }

    TestRun run;
    Owner owner;
    std::unique_ptr<Timer> timer = std::make_unique<Timer>(1s, 2);
    std::string heard;
};

TEST_F(TimerTest, TicksAsOftenAsAskedAndThenCompletes) {
    run.tick(29);
    timer->start();
    EXPECT_EQ(heard, "");
    run.tick();
    EXPECT_EQ(heard, "1");
    run.tick(90);
    EXPECT_EQ(heard, "12!");
    EXPECT_FALSE(timer->running());
}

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
        if (heard == "12") {
            timer->reset();
            timer->start();
        }
    };
    timer->addListener(Timer::TICK, {&owner, restart});
    run.tick(200);
    EXPECT_EQ(heard, "1212!");
}

TEST_F(TimerTest, AListenerMayDestroyTheTimer) {
    timer->setRepeatCount(1);
    timer->addListener(Timer::TICK, {&owner, [this] { timer.reset(); }});
    run.tick(90);
    EXPECT_EQ(heard, "1");
}

} // namespace
} // namespace brimlo
