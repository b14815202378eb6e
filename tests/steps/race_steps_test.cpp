#include "shell/step_driver.h"
#include "steps/race_steps.h"
#include "support/face_reach.h"
#include "support/game_run.h"
#include "timeline/main_timeline.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/pointer/key_utils.h"
#include "webgame/state/data_vo.h"

#include <gmock/gmock.h>

#include <deque>
#include <limits>

namespace brimlo {
namespace {

using testing::IsEmpty;

constexpr int CHOICE_STEP = 10;
constexpr int RIDE_STEP = 11;
constexpr int RIDE_FRAME = 12;
/// In the rider clip's coordinates, where the tyres touch the road and how high the tyres' check points
/// reach.
constexpr double GROUND = 540;
constexpr double TYRE_REACH = 66;
/// The room the test rider keeps from an obstacle.
constexpr double MARGIN = 8;
constexpr int COUNTDOWN_FRAMES = 90;
/// How far ahead of itself the test rider looks for obstacles.
constexpr double LOOK_AHEAD = 500;
/// Next pops in over these frames.
constexpr int POP_IN_FRAMES = Stage::FRAME_RATE / 2;
/// Of the 169 points sampled over Next's box, more than this many lie on its round face once it has popped
/// in.
constexpr int MOST_OF_THE_FACE = 100;

struct RaceTest : testing::Test, GameRun {
    RaceTest() { reachTitle(); }
    ~RaceTest() override { EXPECT_THAT(log.errors, IsEmpty()); }

    void ride(int level, int model = 3) {
        DataVo& game = DataVo::instance();
        game.selectRace = level;
        game.petNo = model;
        API::eventListener().send(GameType::SKIP, RIDE_STEP);
        tick();
    }
    Sprite& pet() { return main().child<Sprite>("pet"); }
    Sprite& road() { return main().child<Sprite>(GameStep10::level(DataVo::instance().selectRace).road); }
    bool won() { return main().child("btnNext").shown(); }
    Point control(std::string_view name) { return main().child(name).localToGlobal(); }

    FaceReach nextReach() { return faceReach(runtime.stage(), main().child("btnNext")); }

    /// Steers to the free lane nearest ahead with the controls, as a child who sees where to go only
    /// `lateFrames` after it was there to see, and then goes there. Rides until the finish or for `frames`;
    /// counts the crashes.
    int steer(int lateFrames, int frames) {
        std::deque<double> targets(std::size_t(lateFrames), ground());
        int held = 0;
        int crashes = 0;
        bool wasRiding = true;
        const auto press = [&](int direction) {
            if (direction == held)
                return;
            if (held != 0)
                up(control(held < 0 ? "up_ctrl" : "down_ctrl"));
            if (direction != 0)
                down(control(direction < 0 ? "up_ctrl" : "down_ctrl"));
            held = direction;
        };
        for (int frame = 0; frame < frames && !won(); ++frame) {
            targets.push_back(target());
            const double aim = targets.front();
            targets.pop_front();
            const double off = aim - ground();
            press(std::abs(off) <= GameStep10::UP_DOWN_GAP / 2 ? 0 : off < 0 ? -1 : 1);
            tick();
            const bool riding = pet().filters().empty() && !main().child("showMC").visible();
            if (wasRiding && !pet().filters().empty())
                ++crashes;
            if (!riding)
                press(0); // the child lets go while the ride starts again
            wasRiding = riding;
        }
        press(0);
        return crashes;
    }

    double ground() { return pet().y() + GROUND; }

    /// The ground height nearest to the bicycle's that no obstacle ahead blocks.
    double target() {
        const GameStep10::Level& level = GameStep10::level(DataVo::instance().selectRace);
        const Rect bike = pet().stageBounds();
        std::vector<std::pair<double, double>> blocked;
        for (const auto& child : road().children()) {
            if (!child->name().starts_with("a_"))
                continue;
            const Rect box = child->stageBounds();
            // The bicycle rides left: what lies ahead is on its left.
            if (box.right() < bike.x - LOOK_AHEAD || box.x > bike.right() + MARGIN)
                continue;
            blocked.emplace_back(box.y - MARGIN, box.bottom() + TYRE_REACH + MARGIN);
        }
        const auto free = [&](double g) {
            return std::ranges::none_of(blocked,
                                        [g](auto span) { return g > span.first && g < span.second; });
        };
        const double now = ground();
        if (free(now))
            return now;
        double best = now;
        // Every second pixel of the road's height, counted in whole steps.
        const double top = level.top + GROUND;
        for (int step = 0; top + 2.0 * step <= level.bottom + GROUND; ++step)
            if (const double g = top + 2.0 * step;
                free(g) && (best == now || std::abs(g - now) < std::abs(best - now)))
                best = g;
        return best;
    }
};

TEST_F(RaceTest, ALevelCardChoosesTheRoadWithOneMidLoadAndNoSound) {
    API::eventListener().send(GameType::SKIP, CHOICE_STEP);
    tick();
    EXPECT_FALSE(main().child("lock_1").visible());
    EXPECT_FALSE(main().child("btnNext").shown()) << "the choice has no Next";
    const int loads = root().driver().showAdCounter();
    audio.takePlayed();
    tapOn("root.main.mc1");
    tick();
    EXPECT_EQ(DataVo::instance().selectRace, 1);
    EXPECT_EQ(root().driver().showAdCounter(), loads + 1);
    EXPECT_THAT(audio.takePlayed(), IsEmpty());
    EXPECT_EQ(screen(), RIDE_FRAME);
    EXPECT_TRUE(road().visible());
    EXPECT_FALSE(main().child("road3").visible());
}

TEST_F(RaceTest, TheRoadScrollsFasterEveryFrameAndTheBicycleKeepsInsideItsBounds) {
    ride(0);
    EXPECT_EQ(pet().position(), GameStep10::START);
    EXPECT_DOUBLE_EQ(road().x(), -1981);
    EXPECT_NEAR(main().child("runProgress.flag").x(), 480.0 * 166 / 2502, 1e-9);
    tick(COUNTDOWN_FRAMES);
    const double before = road().x();
    tick();
    const double first = road().x() - before;
    EXPECT_GT(first, GameStep10::GAP);
    tick();
    EXPECT_NEAR(road().x() - before - first, first + GameStep10::SPEED_UP, 1e-9)
        << "each frame a little faster";
    down(control("down_ctrl"));
    tick(60);
    EXPECT_DOUBLE_EQ(pet().y(), 180);
    up(control("down_ctrl"));
    down(control("up_ctrl"));
    tick(60);
    EXPECT_DOUBLE_EQ(pet().y(), -150);
}

TEST_F(RaceTest, AControlLetGoBesideItIsReleasedAndEveryRideStartsReleased) {
    ride(2);
    tick(COUNTDOWN_FRAMES);
    down(control("down_ctrl"));
    tick(3);
    up({640, 300});
    tick();
    const double y = pet().y();
    tick(5);
    EXPECT_DOUBLE_EQ(pet().y(), y) << "the finger lifted off the control let it go";
    EXPECT_EQ(KeyUtils::getType(GameStep10::DOWN_KEY), GameStep10::RELEASED);
}

TEST_F(RaceTest, ACrashGlowsAndStartsTheRideAgain) {
    ride(0);
    tick(COUNTDOWN_FRAMES);
    // Straight on into the first cone.
    ASSERT_TRUE(tickUntil([&] { return !pet().filters().empty(); })) << "the bicycle glows red";
    const double stoppedAt = road().x();
    tick(5);
    EXPECT_DOUBLE_EQ(road().x(), stoppedAt) << "the ride stands still while it glows";
    ASSERT_TRUE(tickUntil([&] { return main().child("showMC").visible(); }));
    EXPECT_EQ(pet().position(), GameStep10::START);
    EXPECT_DOUBLE_EQ(road().x(), -1981);
}

TEST_F(RaceTest, ACrashGlowThatEndsAfterTheRideWasLeftStartsNothing) {
    // Left for the race choice, and for a ride of its own screen begun afresh.
    for (const auto& [leave, screenAfter] :
         {std::pair{CHOICE_STEP, CHOICE_STEP + 1}, {RIDE_STEP, RIDE_FRAME}}) {
        SCOPED_TRACE(leave);
        ride(0);
        tick(COUNTDOWN_FRAMES);
        ASSERT_TRUE(tickUntil([&] { return !pet().filters().empty(); }));
        const int unflashed = root().numChildren();
        API::eventListener().send(GameType::NEXT_GAME, leave, std::string(BusEvent::STAY));
        // The glow ends a second after the crash, well within the count-down of a new ride.
        bool flashGone = false;
        for (int frame = 0; frame < COUNTDOWN_FRAMES + 2; ++frame) {
            tick();
            if (flashGone) {
                ASSERT_EQ(root().numChildren(), unflashed) << "a restart flashes the screen, frame " << frame;
            }
            flashGone = flashGone || root().numChildren() == unflashed;
        }
        EXPECT_TRUE(flashGone);
        EXPECT_EQ(screen(), screenAfter);
        if (leave == RIDE_STEP) {
            EXPECT_GT(road().x(), GameStep10::level(0).startX)
                << "the new ride's count-down was not begun again";
        }
        API::eventListener().send(GameType::SKIP, CHOICE_STEP);
        tick();
    }
}

struct RoadCase {
    int level;
    int model;
};

struct EveryRoadTest : RaceTest, testing::WithParamInterface<RoadCase> {};

TEST_P(EveryRoadTest, ALateRiderWinsAndOneWhoNeverSteersDoesNot) {
    ride(GetParam().level, GetParam().model);
    tick(COUNTDOWN_FRAMES);
    const int crashes = steer(Stage::FRAME_RATE / 2, 60 * Stage::FRAME_RATE);
    ASSERT_TRUE(won()) << "level " << GetParam().level << ", model " << GetParam().model;
    EXPECT_EQ(crashes, 0);
    EXPECT_FALSE(main().child("up_ctrl").shown() || main().child("down_ctrl").shown())
        << "the controls steer no more";
    // From the moment Next shows, through its pop-in and the win's confetti, all of its face takes a press.
    for (int frame = 0; frame <= POP_IN_FRAMES; ++frame, tick()) {
        const FaceReach reach = nextReach();
        EXPECT_EQ(reach.reached, reach.onFace) << "frame " << frame << " of Next";
    }
    EXPECT_GT(nextReach().onFace, MOST_OF_THE_FACE);
    EXPECT_GT(main().child<MovieClip>("winFx").currentFrame(), 1) << "the win plays";
    // A sloppy tap: pressed where the lower control stood, and slid a little before the finger lifts.
    const Point pressed = main().child("btnNext").localToGlobal() + Point{-20, 30};
    down(pressed);
    move(pressed + Point{6, 4});
    up(pressed + Point{6, 4});
    EXPECT_EQ(screen(), MainTimeline::BOARD_1);

    API::eventListener().send(GameType::SKIP, CHOICE_STEP);
    ride(GetParam().level, GetParam().model);
    tick(60 * Stage::FRAME_RATE);
    EXPECT_FALSE(won()) << "riding straight on never reaches the finish";
}

std::vector<RoadCase> everyRoadAndModel() {
    std::vector<RoadCase> cases;
    for (int level = 0; level < GameStep9::LEVEL_COUNT; ++level)
        for (int model = 1; model <= DataVo::MODEL_COUNT; ++model)
            cases.push_back({level, model});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Roads, EveryRoadTest, testing::ValuesIn(everyRoadAndModel()),
                         [](const testing::TestParamInfo<RoadCase>& road) {
                             return "Level" + std::to_string(road.param.level) + "Model" +
                                    std::to_string(road.param.model);
                         });

} // namespace
} // namespace brimlo
