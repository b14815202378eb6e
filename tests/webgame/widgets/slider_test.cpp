/*
 * Drives a slider with simulated presses and moves and compares the events it sends, in order,
 * with what each gesture should cause. The fixture places the slider, listens for change, drag and
 * release, and records type and value in a list that the tests read. Values set by code must leave
 * that list empty; only the pointer fills it.
 */
#include "runtime/timeline/library.h"
#include "support/test_run.h"
#include "webgame/widgets/framework_widgets.h"
#include "webgame/widgets/progress_bar.h"
#include "webgame/widgets/slider.h"
#include "webgame/widgets/slider_event.h"

#include <gmock/gmock.h>

#include <set>

namespace brimlo {
namespace {

constexpr Point SLIDER_PLACE{480, 320};
constexpr double TRACK_LENGTH = 320;
constexpr double VOLUME_STEP = 0.05;

struct SliderTest : testing::Test, TestRun, Owner {
    SliderTest() {
        slider.setPosition(SLIDER_PLACE);
        slider.addListener(SliderEvent::CHANGE, {this, &SliderTest::hear});
        slider.addListener(SliderEvent::THUMB_DRAG, {this, &SliderTest::hear});
        slider.addListener(SliderEvent::THUMB_RELEASE, {this, &SliderTest::hear});
    }

    // Turns the default 0 to 100 slider into a volume from 0 to 1. Lowering the maximum pulls the
    // value of 50 down to 1, so the value is set last, when the interval is already in place to
    // snap it.
    void setUpAsVolume() {
        slider.setMaximum(1);
        slider.setMinimum(0);
        slider.setSnapInterval(VOLUME_STEP);
        slider.setValue(0.5);
    }

    // Runs for every recorded event, so each test also checks that the thumb and the mouse are
    // named as the cause and that no key is.
    void hear(SliderEvent& event) {
        EXPECT_EQ(event.clickTarget(), SliderEventClickTarget::THUMB);
        EXPECT_EQ(event.triggerEvent(), InteractionInputType::MOUSE);
        EXPECT_EQ(event.keyCode(), 0);
        heard.emplace_back(event.type(), event.value());
    }

    Point thumbPoint() const { return slider.child("thumb").localToGlobal(); }
    // Turns a fraction of the track into a stage point without clamping: 1.7 gives x = 480 + 544 =
    // 1024, well past the end, which the drag tests use.
    Point alongTrack(double fraction) const { return SLIDER_PLACE + Point{TRACK_LENGTH * fraction, 0}; }

    Slider& slider = [this]() -> Slider& {
        bindFrameworkWidgets();
        return runtime.library().place<Slider>(runtime.stage(), "Slider", "slider");
    }();
    std::vector<std::pair<std::string, double>> heard;
};

using Heard = std::pair<std::string, double>;

// 0.53 / 0.05 is 10.6 steps, which rounds to 11 and gives 0.55. Ties go up rather than away from
// zero, so -2.5 becomes -2, where std::round would give -3. An interval of 0 rounds to whole
// numbers.
TEST(SliderSnap, RoundsToTheIntervalWithTiesUp) {
    struct Case {
        double value;
        double interval;
        double snapped;
    };
    for (const Case& c : {Case{0.53, 0.05, 0.55},
                          {0.524, 0.05, 0.5},
                          {0.525, 0.05, 0.55},
                          {0.07, 0.05, 0.05},
                          {7.4, 0, 7},
                          {7.5, 1, 8},
                          {-2.5, 1, -2},
                          {13, 5, 15},
                          {0.3, 0.25, 0.25},
                          {0.38, 0.25, 0.5}})
        EXPECT_NEAR(Slider::snap(c.value, c.interval), c.snapped, 1e-12) << c.value << " on " << c.interval;
}

TEST_F(SliderTest, ANewSliderHoldsFiftyOfAHundredAndPlacesItsThumbAndFill) {
    EXPECT_EQ(slider.value(), 50);
    EXPECT_EQ(slider.maximum(), 100);
    EXPECT_NEAR(slider.child("thumb").x(), TRACK_LENGTH / 2, 1e-9);
    EXPECT_NEAR(slider.child("index").scaleX(), 0.5, 1e-9);
    EXPECT_FALSE(slider.child("index").pointerEnabled());
}

TEST_F(SliderTest, TheVolumeTakesTwentyOneValuesAndSendsNothingWhenSetByCode) {
    setUpAsVolume();
    std::set<double> values;
    for (int i = 0; i <= 200; ++i) {
        slider.setValue(i / 200.0);
        values.insert(slider.value());
    }
    // The set compares doubles exactly, so a step must come out as the same bits from every input
    // that snaps to it, or it would be counted twice.
    EXPECT_EQ(values.size(), 21);
    const auto onAStep = [](double value) {
        return std::abs(value - std::round(value / VOLUME_STEP) * VOLUME_STEP) < 1e-12;
    };
    EXPECT_THAT(values, testing::Each(testing::Truly(onAStep)));
    slider.setValue(0.5);
    EXPECT_NEAR(slider.child("thumb").x(), TRACK_LENGTH / 2, 1e-9);
    EXPECT_THAT(heard, testing::IsEmpty());
}

// 0.51 and 0.49 are 10.2 and 9.8 steps, and both snap to 0.5. The moves therefore send only
// thumbDrag, but the release ends with a change even though the value stayed the same.
TEST_F(SliderTest, ADragWithinOneStepSendsChangeOnlyOnRelease) {
    setUpAsVolume();
    down(thumbPoint());
    move(alongTrack(0.51));
    move(alongTrack(0.49));
    up(alongTrack(0.49));
    EXPECT_THAT(heard, testing::ElementsAre(Heard{"thumbDrag", 0.5}, Heard{"thumbDrag", 0.5},
                                            Heard{"thumbRelease", 0.5}, Heard{"change", 0.5}));
}

TEST_F(SliderTest, TheThumbFollowsThePointerAndStopsAtTheEnds) {
    setUpAsVolume();
    down(thumbPoint() + Point{20, 25}); // the grip does not count, only the place along the track
    move(alongTrack(0.8));
    EXPECT_NEAR(slider.value(), 0.8, 1e-12);
    EXPECT_NEAR(slider.child("thumb").x(), 0.8 * TRACK_LENGTH, 1e-9);
    EXPECT_NEAR(slider.child("index").scaleX(), 0.8, 1e-9);
    move(alongTrack(1.7));
    EXPECT_EQ(slider.value(), 1);
    move(alongTrack(-0.4));
    EXPECT_EQ(slider.value(), 0);
    up(alongTrack(-0.4));
    // The button is already up, so this move must add nothing to the list.
    move(alongTrack(0.5));

    // A move that alters the value sends change before thumbDrag, while the release sends
    // thumbRelease before change. Listeners can see this order, so it is part of the check.
    EXPECT_THAT(heard, testing::ElementsAre(Heard{"change", 0.8}, Heard{"thumbDrag", 0.8}, Heard{"change", 1},
                                            Heard{"thumbDrag", 1}, Heard{"change", 0}, Heard{"thumbDrag", 0},
                                            Heard{"thumbRelease", 0}, Heard{"change", 0}));
}

TEST_F(SliderTest, TheBoundsPullTheValueIntoTheRange) {
    setUpAsVolume();
    slider.setValue(0.8);
    slider.setMaximum(2);
    EXPECT_NEAR(slider.value(), 0.8, 1e-12);
    slider.setMaximum(0.6);
    EXPECT_NEAR(slider.value(), 0.6, 1e-12);
    // This minimum lies above the maximum of 0.6, and the value follows the minimum.
    slider.setMinimum(0.7);
    EXPECT_NEAR(slider.value(), 0.7, 1e-12);
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(SliderTest, TheThumbIsEasyForAFingerAndTheTrackTakesNoTap) {
    const Rect thumb = slider.child("thumb").stageBounds();
    EXPECT_GE(thumb.width, 80);
    EXPECT_GE(thumb.height, 80);
    // The press lands 38 units off the thumb's origin, nearly 12 of the 100 on the scale, yet the
    // value stays 50: without a move, a press does not shift it.
    tap(thumbPoint() + Point{38, 38});
    EXPECT_THAT(heard, testing::ElementsAre(Heard{"thumbRelease", 50}, Heard{"change", 50}));

    heard.clear();
    tap(alongTrack(0.9));
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(SliderTest, OffTheStageTheThumbStartsNoDrag) {
    // Holds the slider while it has no parent, so that the reference stays valid until it is added
    // again.
    auto kept = share(slider);
    runtime.stage().removeChild(slider);
    runtime.stage().addChild(kept);
    // The slider is back on the stage here. Having been removed once, it must no longer answer a
    // press.
    tap(thumbPoint());
    slider.dispose();
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST(SliderEventText, NamesEveryField) {
    const SliderEvent event(SliderEvent::CHANGE, 0.25, SliderEventClickTarget::THUMB,
                            InteractionInputType::MOUSE);
    // The text is taken from a clone, so a field that clone() failed to copy would show up here as
    // well.
    EXPECT_EQ(event.clone().toString(),
              "[SliderEvent type=\"change\" value=0.25 bubbles=false cancelable=false "
              "keyCode=0 triggerEvent=\"mouse\" clickTarget=\"thumb\"]");
}

} // namespace
} // namespace brimlo
