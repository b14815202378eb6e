/*
 * Runs the game up to the bicycle choice and drives its sliding strip with presses, moves and
 * frame ticks. The fixture reaches the title and skips on to the choice; drag() makes a gesture
 * and coast() records how the strip runs on after it. Results are read from the strip's x, the
 * gallery's speed and scroll mode, the screen shown and the petNo in the shared DataVo.
 */
#include "support/game_run.h"
#include "timeline/main_timeline.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/state/data_vo.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int BICYCLE_CHOICE_STEP = 2;
/// Between the first two bicycles, on the strip's band.
constexpr Point BETWEEN_BICYCLES{1090, 420};
/// Below the band, where nothing of the strip lies.
constexpr Point OFF_THE_STRIP{640, 760};

struct BicycleGalleryTest : testing::Test, GameRun {
    BicycleGalleryTest() {
        reachTitle();
        API::eventListener().send(GameType::SKIP, BICYCLE_CHOICE_STEP);
        tick();
    }
    // Runs after every test body here, so an error logged during a test fails it even if its own
    // checks hold.
    ~BicycleGalleryTest() override { EXPECT_THAT(log.errors, IsEmpty()); }

    MainTimeline& timeline() { return dynamic_cast<MainTimeline&>(main()); }
    DragGallery& gallery() { return timeline().gallery(MainTimeline::BICYCLE_GALLERY); }
    Sprite& strip() { return main().child<Sprite>("slectmc.stepMC"); }

    /// Presses, moves by each step in turn, and lets go where the last move ended.
    void drag(Point from, const std::vector<Point>& steps, int framesHeld = 1) {
        down(from);
        Point at = from;
        for (const Point step : steps) {
            at = at + step;
            move(at);
        }
        tick(framesHeld);
        up(at);
    }

    /// How far the strip moves on each frame until it rests.
    std::vector<double> coast() {
        std::vector<double> moves;
        // Ends on the first frame that leaves x unchanged, so a strip that is still or held at a
        // bound gives an empty list, even while the gallery has speed left.
        for (double before = strip().x();; before = strip().x()) {
            tick();
            if (strip().x() == before)
                return moves;
            moves.push_back(strip().x() - before);
        }
    }
};

TEST_F(BicycleGalleryTest, AFlingCoastsAtTheCappedSpeedAndSlowsDownToRest) {
    ASSERT_EQ(strip().x(), DragGallery::TOP_BOUND);
    // The two moves add up to -350 from x = 1, but the speed left over is that of the last move
    // alone.
    drag({1000, 400}, {{-100, 0}, {-250, 0}});
    EXPECT_EQ(strip().x(), 1 - 350);
    EXPECT_EQ(gallery().scrollSpeed(), -250);

    // The speed of 250 is capped at 200: three frames of 200, then 19 frames from 190 down to 10,
    // which makes 22. That is 2500 pixels, from -349 to -2849, well short of the lower bound, so
    // nothing cuts the coast short.
    std::vector<double> expected{-200, -200, -200};
    for (int speed = 190; speed >= 10; speed -= 10)
        expected.push_back(-speed);
    EXPECT_THAT(coast(), ElementsAreArray(expected));
    EXPECT_EQ(expected.size(), 22u);
    EXPECT_EQ(gallery().scrollSpeed(), 0);
}

TEST_F(BicycleGalleryTest, TheStripStopsAtEitherBoundWithoutABounce) {
    drag({400, 400}, {{150, 0}, {300, 0}});
    EXPECT_EQ(strip().x(), DragGallery::TOP_BOUND);
    coast();
    EXPECT_EQ(strip().x(), DragGallery::TOP_BOUND);

    strip().setX(-10900);
    drag({1000, 400}, {{-300, 0}});
    EXPECT_EQ(strip().x(), -11100);
    // A full second is ticked because coast() would return after one frame: the strip rests at the
    // bound while the speed still has to run down.
    tick(Stage::FRAME_RATE);
    EXPECT_EQ(strip().x(), -11100);
    EXPECT_EQ(gallery().scrollSpeed(), 0) << "the speed runs down against the bound";
}

TEST_F(BicycleGalleryTest, OnlyAShortStillTouchIsATap) {
    struct Case {
        const char* what;
        Point move;
        int framesHeld;
        bool tap;
    };
    // The cases stand on both sides of each limit: nine pixels along is a tap and ten is not;
    // seven held frames make a tap and eight do not. Movement across the strip does not count,
    // even 200 pixels.
    const std::vector<Case> cases{
        {"a quick touch", {0, 0}, 1, true},
        {"nine pixels along", {9, 0}, 1, true},
        {"far across the strip", {0, 200}, 1, true},
        {"just under four ticks", {0, 0}, 7, true},
        {"four ticks", {0, 0}, 8, false},
        {"ten pixels along", {-10, 0}, 1, false},
    };
    for (const Case& touch : cases) {
        // A tap in the previous case has moved on to the sponge, so each case returns to the
        // choice first.
        API::eventListener().send(GameType::SKIP, BICYCLE_CHOICE_STEP);
        tick();
        strip().setX(-6 * 850);
        tick();
        const auto onBicycle7 = pressPoint(runtime.stage(), strip().child("p7"));
        ASSERT_TRUE(onBicycle7) << touch.what;
        // Differs from 7, so a touch that is no tap must leave this 1 in place.
        DataVo::instance().petNo = 1;
        drag(*onBicycle7, {touch.move}, touch.framesHeld);
        EXPECT_EQ(screen(), touch.tap ? MainTimeline::SPONGE : MainTimeline::BIKE_CHOICE) << touch.what;
        EXPECT_EQ(DataVo::instance().petNo, touch.tap ? 7 : 1) << touch.what;
    }
}

TEST_F(BicycleGalleryTest, ATapBetweenBicyclesPicksNothingAndKeepsTheStripStill) {
    drag(BETWEEN_BICYCLES, {{3, 0}});
    EXPECT_EQ(screen(), MainTimeline::BIKE_CHOICE);
    EXPECT_TRUE(gallery().scrollMode()) << "a tap leaves the drag as it was";
    const double before = strip().x();
    tick(5);
    EXPECT_EQ(strip().x(), before);

    drag(BETWEEN_BICYCLES, {{-40, 0}});
    EXPECT_FALSE(gallery().scrollMode());
    EXPECT_FALSE(coast().empty());
}

TEST_F(BicycleGalleryTest, LettingGoOffTheStripEndsTheDragAndIsNoTap) {
    down(BETWEEN_BICYCLES);
    move(BETWEEN_BICYCLES + Point{-120, 0});
    move(OFF_THE_STRIP);
    up(OFF_THE_STRIP);
    EXPECT_FALSE(gallery().scrollMode());
    EXPECT_FALSE(coast().empty()) << "the strip coasts on with its last move";

    const double resting = strip().x();
    move(BETWEEN_BICYCLES);
    move(BETWEEN_BICYCLES + Point{-200, 0});
    EXPECT_EQ(strip().x(), resting) << "a pointer that is up drags nothing";

    // Ten frames exceed the eight that rule out a tap, so a stopwatch still running from the
    // earlier press would spoil the tap below.
    tick(10);
    const Point bicycle = pressPoint(runtime.stage(), strip().child("p1")).value();
    tap(bicycle);
    EXPECT_EQ(screen(), MainTimeline::SPONGE) << "the stopwatch starts afresh at the next press";
}

TEST_F(BicycleGalleryTest, ATapOnEachBicycleChoosesItAndGoesOnToTheSponge) {
    for (int model = 1; model <= DataVo::MODEL_COUNT; ++model) {
        API::eventListener().send(GameType::SKIP, BICYCLE_CHOICE_STEP);
        tick();
        // Bicycles stand 850 pixels apart; the fourteenth needs -13 * 850 = -11050, still inside
        // the bound of -11100.
        strip().setX(-(model - 1) * 850);
        tick();
        const std::string item = "p" + std::to_string(model);
        const auto point = pressPoint(runtime.stage(), strip().child(item));
        ASSERT_TRUE(point) << item;
        audio.takePlayed();
        tap(*point);
        EXPECT_EQ(screen(), MainTimeline::SPONGE) << item;
        EXPECT_EQ(DataVo::instance().petNo, model);
        EXPECT_EQ(main().child<MovieClip>("pet").currentFrame(), model);
        EXPECT_EQ(main().child<MovieClip>("pet.m3").currentFrame(), model) << "its body too";
        EXPECT_THAT(audio.takePlayed(), testing::Contains("pop"));
    }
}

TEST_F(BicycleGalleryTest, TheLastBicycleComesFullyIntoViewWithANeighbourAtTheEdge) {
    strip().setX(-11100);
    const Rect last = strip().child("p14").stageBounds();
    const Rect neighbour = strip().child("p13").stageBounds();
    EXPECT_GE(last.x, 0);
    EXPECT_LE(last.right(), Stage::WIDTH);
    EXPECT_GT(neighbour.right(), 0);
    EXPECT_LT(neighbour.right(), last.x);
}

} // namespace
} // namespace brimlo
