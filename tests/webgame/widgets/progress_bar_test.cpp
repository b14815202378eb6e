/*
 * Drives a progress bar on a test stage: the tests set a total and a value, let ticks pass, then
 * read back fill, speed and scale. A new value moves only the goal, and the fill springs after it
 * tick by tick; zero is the exception and empties the fill at once. Growing in and shrinking away
 * run on ticks too.
 */
#include "runtime/timeline/library.h"
#include "support/test_run.h"
#include "webgame/widgets/framework_widgets.h"
#include "webgame/widgets/progress_bar.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

struct ProgressBarTest : testing::Test, TestRun {
    // The base TestRun is built before this member, so its runtime is ready here. The widgets are
    // bound before the library places the bar as a ProgressBar.
    ProgressBar& bar = [this]() -> ProgressBar& {
        bindFrameworkWidgets();
        return runtime.library().place<ProgressBar>(runtime.stage(), "ProgressBar", "progressBar");
    }();
};

TEST_F(ProgressBarTest, TheFillSpringsTowardsTheValueWithAnOvershoot) {
    EXPECT_EQ(bar.fillScale(), 0);
    bar.setTotal(4);
    bar.setValue(1);
    tick();
    EXPECT_NEAR(bar.fillScale(), 0.125, 1e-12); // half the way to 25 % at the first tick
    tick();
    // The numbers fit a speed that keeps 0.8 of itself and gains half the remaining way: 0.125 *
    // 0.8 = 0.1, plus (0.25 - 0.125) / 2 = 0.0625.
    EXPECT_NEAR(bar.fillScale(), 0.125 + (0.1 + 0.0625), 1e-12);

    double highest = 0;
    for (int i = 0; i < 60; ++i) {
        tick();
        highest = std::max(highest, bar.fillScale());
    }
    EXPECT_GT(highest, 0.26);
    EXPECT_NEAR(bar.fillScale(), 0.25, 1e-3);
}

TEST_F(ProgressBarTest, AStartedBarAimsAtATenthOfAPercent) {
    bar.setTotal(10);
    tick(90);
    EXPECT_NEAR(bar.fillScale(), 0.001, 1e-6);
}

TEST_F(ProgressBarTest, TheSpringComesToRestOnItsGoal) {
    bar.setTotal(4);
    bar.setValue(3);
    tick(90);
    // Compared exactly, because a decaying spring only nears its goal: the bar has to land on it
    // and drop its speed to 0, yet start again on a new value.
    EXPECT_EQ(bar.fillScale(), 0.75);
    EXPECT_EQ(bar.speed(), 0);
    bar.setValue(4);
    tick();
    EXPECT_GT(bar.speed(), 0);
}

TEST_F(ProgressBarTest, ZeroEmptiesTheFillAtOnceWhileTheSpeedCarriesOn) {
    bar.setTotal(2);
    bar.setValue(2);
    tick(5);
    const double speed = bar.speed();
    bar.setValue(0);
    EXPECT_EQ(bar.fillScale(), 0);
    EXPECT_EQ(bar.speed(), speed);
}

TEST_F(ProgressBarTest, ANewTotalResetsTheValueButNotTheFill) {
    bar.setTotal(2);
    bar.setValue(2);
    tick(90);
    bar.setTotal(3);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_NEAR(bar.fillScale(), 1, 1e-3);
    tick(90);
    EXPECT_NEAR(bar.fillScale(), 0.001, 1e-3);
}

TEST_F(ProgressBarTest, HasDoneOnceTheValueReachesTheTotal) {
    EXPECT_TRUE(bar.hasDone()); // no total, no value
    bar.setTotal(3);
    bar.setValue(2);
    EXPECT_FALSE(bar.hasDone());
    bar.setValue(3);
    EXPECT_TRUE(bar.hasDone());
    // A value past the total still counts as done.
    bar.setValue(4);
    EXPECT_TRUE(bar.hasDone());
}

TEST_F(ProgressBarTest, ItGrowsInOnceUntilInitAndShrinksAwayStillVisible) {
    bar.setVisible(false);
    bar.show();
    EXPECT_TRUE(bar.visible());
    EXPECT_EQ(bar.scaleX(), 0);
    tick(Stage::FRAME_RATE);
    EXPECT_NEAR(bar.scaleX(), 1, 1e-9);

    bar.hide();
    tick(Stage::FRAME_RATE);
    EXPECT_NEAR(bar.scaleX(), 0, 1e-9);
    // Hiding only scales the bar to 0, so visible() does not tell whether it is hidden. A second
    // show() does nothing until init() allows it again.
    EXPECT_TRUE(bar.visible());

    bar.show();
    EXPECT_NEAR(bar.scaleX(), 0, 1e-9);
    tick(Stage::FRAME_RATE);
    EXPECT_NEAR(bar.scaleX(), 0, 1e-9);
    bar.init();
    bar.show();
    tick(Stage::FRAME_RATE);
    EXPECT_NEAR(bar.scaleX(), 1, 1e-9);
}

TEST_F(ProgressBarTest, AStepFindsItThroughItsInterface) {
    auto* found = runtime.stage().find<IProgressBar>("progressBar");
    ASSERT_EQ(found, &bar);
}

} // namespace
} // namespace brimlo
