/*
 * Checks when the frame pacer lets the main loop tick, draw and sleep. The tests pass the time in
 * themselves, so no real clock is involved, and the pacer's state carries over from call to call:
 * a granted tick moves the next due time, and a granted draw uses up the reason for it. The order
 * of the calls in each test therefore matters.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

constexpr bool ACTIVE = true;
constexpr bool BACKGROUND = false;
constexpr bool VISIBLE = true;
constexpr bool MINIMIZED = false;

/// The ticks that a loop waking every millisecond makes from `from` to `to`, both included.
int ticksBetween(FramePacer& pacer, Milliseconds from, Milliseconds to, bool active) {
    int ticks = 0;
    for (Milliseconds now = from; now <= to; now += Milliseconds{1})
        ticks += pacer.tickDue(now, active) ? 1 : 0;
    return ticks;
}

TEST(FramePacer, TicksAtTheFrameRateInFrontAndFourTimesASecondInTheBackground) {
    FramePacer pacer(Milliseconds{0});
    // The half milliseconds keep wakings off the exact due times, where rounding would decide.
    // Thirty ticks fit only if lateness does not add up: timed from each waking they would be 34
    // ms apart, and 29 would fit.
    EXPECT_EQ(ticksBetween(pacer, Milliseconds{0.5}, Milliseconds{1000.5}, ACTIVE), Stage::FRAME_RATE);
    EXPECT_EQ(ticksBetween(pacer, Milliseconds{1001.5}, Milliseconds{3000.5}, BACKGROUND), 8);
    // Back in front, the next tick comes within a frame, not when the sparse one would have.
    EXPECT_LE(pacer.waitFrom(Milliseconds{3001.5}, ACTIVE), FramePacer::FRAME_TIME);
    EXPECT_EQ(ticksBetween(pacer, Milliseconds{3001.5}, Milliseconds{4000.5}, ACTIVE), Stage::FRAME_RATE);
}

TEST(FramePacer, SleepsUntilTheNextTickAndLosesTheFramesOfAStall) {
    FramePacer pacer(Milliseconds{0});
    EXPECT_NEAR(pacer.waitFrom(Milliseconds{10}, ACTIVE).count(), FramePacer::FRAME_TIME.count() - 10, 1e-9);
    EXPECT_NEAR(pacer.waitFrom(Milliseconds{10}, BACKGROUND).count(), 240, 1e-9);
    EXPECT_FALSE(pacer.tickDue(Milliseconds{10}, ACTIVE));
    // The tick was due at 33.3 ms, and an overdue tick gives a wait of zero, not a negative one.
    EXPECT_EQ(pacer.waitFrom(Milliseconds{50}, ACTIVE), Milliseconds{0});

    // Fifteen ticks had come due by 500 ms; one is made and the other fourteen are dropped.
    ASSERT_TRUE(pacer.tickDue(Milliseconds{500}, ACTIVE));
    EXPECT_FALSE(pacer.tickDue(Milliseconds{501}, ACTIVE)) << "a stall is not caught up";
    EXPECT_NEAR(pacer.waitFrom(Milliseconds{500}, ACTIVE).count(), FramePacer::FRAME_TIME.count(), 1e-9);
}

TEST(FramePacer, DrawsOnlyAfterATickOrInputAndNothingInTheBackground) {
    FramePacer pacer(Milliseconds{0});
    EXPECT_TRUE(pacer.drawDue(ACTIVE, VISIBLE)) << "the first picture";
    EXPECT_FALSE(pacer.drawDue(ACTIVE, VISIBLE)) << "nothing happened since";

    pacer.noteInput();
    EXPECT_TRUE(pacer.drawDue(ACTIVE, VISIBLE));
    ASSERT_TRUE(pacer.tickDue(Milliseconds{40}, ACTIVE));
    EXPECT_TRUE(pacer.drawDue(ACTIVE, VISIBLE));

    ASSERT_TRUE(pacer.tickDue(Milliseconds{300}, BACKGROUND));
    pacer.noteInput();
    EXPECT_FALSE(pacer.drawDue(BACKGROUND, VISIBLE));
    pacer.notePixelsLost();
    // A minimized window refuses the draw but keeps the request, so the next call, with the window
    // visible, still paints.
    EXPECT_FALSE(pacer.drawDue(BACKGROUND, MINIMIZED));
    EXPECT_TRUE(pacer.drawDue(BACKGROUND, VISIBLE)) << "lost pixels are painted again even so";
    EXPECT_FALSE(pacer.drawDue(BACKGROUND, VISIBLE));

    ASSERT_TRUE(pacer.tickDue(Milliseconds{600}, BACKGROUND));
    EXPECT_FALSE(pacer.drawDue(ACTIVE, MINIMIZED));
    EXPECT_TRUE(pacer.drawDue(ACTIVE, VISIBLE)) << "what changed in the background shows on the return";
}

} // namespace
} // namespace brimlo
