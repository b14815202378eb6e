/*
 * Checks when and in what order Scheduler makes its calls, on a clock that moves only when a test
 * moves it. Actions are registered for an owner, then pass or frames advances the clock and polls.
 * The actions made by note add their letters to one string, which thus records the calls in order.
 */
#include "runtime/time/scheduler.h"

#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using namespace std::chrono_literals;

/// Adds its steps up, so that their rounding errors do too.
struct SteppedClock : Clock {
    Milliseconds now() const override { return time; }
    std::chrono::system_clock::time_point calendarTime() const override { return {}; }

    Milliseconds time{};
};

struct SchedulerTest : testing::Test {
    void pass(Milliseconds time) {
        clock.time += time;
        scheduler.poll();
    }
    void frames(int count) {
        while (count-- > 0)
            pass(1000.0ms / 30);
    }
    std::function<void()> note(char letter) {
        return [this, letter] { calls += letter; };
    }

    TestRun run;
    SteppedClock clock;
    Scheduler scheduler{clock};
    Owner owner;
    std::string calls;
};

TEST_F(SchedulerTest, ASecondIsThirtyFramesWheneverItStarts) {
    // Each round starts at a time with a different rounding error. The call must still come on
    // frame 30, not on 29 or 31.
    for (int round = 0; round < 100; ++round) {
        calls.clear();
        scheduler.after(&owner, 1s, note('a'));
        frames(29);
        ASSERT_EQ(calls, "");
        frames(1);
        ASSERT_EQ(calls, "a");
    }
}

TEST_F(SchedulerTest, CallsInDueOrderAndLeavesNewCallsForTheNextPoll) {
    // One frame of 33.3 ms makes all of these due. The two at 10 ms keep the order in which they
    // were registered.
    scheduler.after(&owner, 30ms, note('c'));
    scheduler.after(&owner, 10ms, note('a'));
    scheduler.after(&owner, 10ms, note('b'));
    // The inner call is due at once, yet has to wait for the next poll; otherwise an action that
    // renews itself at 0 ms would keep a poll from ending.
    scheduler.after(&owner, 0ms, [this] { scheduler.after(&owner, 0ms, note('d')); });
    frames(1);
    EXPECT_EQ(calls, "abc");
    frames(5);
    EXPECT_EQ(calls, "abcd");
}

TEST_F(SchedulerTest, AnIntervalNeitherDriftsNorBurstsAfterAStall) {
    scheduler.every(&owner, 50ms, note('a'));
    frames(30);
    // 30 frames are 1000 ms, which hold 1000 / 50 = 20 intervals, although the frames do not
    // divide evenly into 50 ms.
    EXPECT_EQ(calls.size(), 20);
    // The stall spans 200 intervals but brings one call, at 11000 ms. The next is due at 11050, so
    // 49 ms are too few and one more is enough.
    pass(10s);
    pass(49ms);
    EXPECT_EQ(calls.size(), 21);
    pass(1ms);
    EXPECT_EQ(calls.size(), 22);
}

TEST_F(SchedulerTest, AnActionMayCancelItselfAndOthersOrDestroyAnOwner) {
    auto doomed = std::make_unique<Owner>();
    Scheduler::Id self{};
    const auto other = scheduler.after(&owner, 2ms, note('x'));
    const auto orphan = scheduler.every(doomed.get(), 3ms, note('y'));
    // This runs first, at 1 ms, in a poll where the calls at 2 and 3 ms are due as well, so it
    // removes calls that the same poll was about to make.
    self = scheduler.every(&owner, 1ms, [&] {
        scheduler.cancel(self);
        scheduler.cancel(other);
        doomed.reset();
        calls += 'a';
    });
    frames(3);
    EXPECT_EQ(calls, "a");
    EXPECT_FALSE(scheduler.pending(orphan));
}

TEST_F(SchedulerTest, AnErrorIsReportedAndTheOtherCallsAreMade) {
    scheduler.after(&owner, 1ms, [] { throw std::runtime_error("flat tyre"); });
    scheduler.after(&owner, 2ms, note('a'));
    frames(2);
    EXPECT_EQ(calls, "a");
    EXPECT_THAT(run.log.errors, testing::ElementsAre(testing::HasSubstr("flat tyre")));
}

} // namespace
} // namespace brimlo
