/*
 * Plays the game's steps 6 to 9 with a scripted finger, frame by frame, and checks clips, bars,
 * sounds and the screen number that come of it. Each test starts from the title, jumps straight to
 * its step, turns clip paths into stage points and then presses, drags and ticks. Ticks stand
 * between the gestures because the steps move on with the frames. One pump test sends push events
 * itself, to have exact amounts. Whatever a test does, an error in the run's log fails it at the
 * end.
 */
#include "shell/step_driver.h"
#include "steps/tube_repair_step.h"
#include "steps/tyre_pump_step.h"
#include "support/face_reach.h"
#include "support/game_run.h"
#include "timeline/main_timeline.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/bus/param_event.h"
#include "webgame/state/data_vo.h"
#include "webgame/widgets/progress_bar.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace brimlo {
namespace {

using testing::IsEmpty;

// These are the numbers sent with SKIP. The screen number is one higher (step 8 shows as screen
// 9), while the step classes count one lower (step 8 is `GameStep7`).
constexpr int WRENCH_STEP = 6;
constexpr int REPAIR_STEP = 7;
constexpr int PUMP_STEP = 8;
constexpr int WHEEL_STEP = 9;
// Compared with `screen()` as it stands, without the one that the step numbers need added.
constexpr int RACE_FRAME = 12;
constexpr int PANEL_WHEELS = 26;
/// Points across a wheel's radius at which a press is tried, and how far out, as a share of the radius.
constexpr int SAMPLES = 8;
constexpr double ON_THE_TYRE = 0.95;

struct WorkshopTest : testing::Test, GameRun {
    WorkshopTest() { reachTitle(); }
    // The body runs before the `GameRun` base is destroyed, so the log is still there to read.
    ~WorkshopTest() override { EXPECT_THAT(log.errors, IsEmpty()); }

    // The model is stored before the event goes out, so that it is in place when the step comes
    // up.
    void jumpTo(int step, int model = 4) {
        DataVo::instance().petNo = model;
        API::eventListener().send(GameType::SKIP, step);
        tick();
    }
    MovieClip& clip(const std::string& path) { return main().child<MovieClip>(path); }
    // Gives a point where a press really reaches the clip. If there is none, the test is marked as
    // failed but runs on with 0, 0. `originOf` makes no such check: it gives the clip's own
    // origin, whatever lies over it.
    Point pointOf(const std::string& path) {
        const auto point = pressPoint(runtime.stage(), runtime.stage().child("root.main." + path));
        EXPECT_TRUE(point) << path;
        return point.value_or(Point{});
    }
    Point originOf(const std::string& path) { return main().child(path).localToGlobal(); }
    bool nextShown() { return main().child("btnNext").shown(); }
    // Taking the played sounds empties the list, so a call counts only what was played since the
    // last one, and sounds of other names are lost with it.
    int soundsOf(std::string_view name) {
        const auto played = audio.takePlayed();
        return int(std::ranges::count(played, name));
    }
    /// Holds the finger down at `at` for `frames` frames.
    void hold(Point at, int frames) {
        down(at);
        tick(frames);
        up(at);
        tick();
    }
    /// Circles round `centre` with the finger down, a step a frame, until `done` or for `frames` frames.
    template <class Done>
    void rubAround(Point centre, double radius, Done done, int frames = 20 * Stage::FRAME_RATE) {
        // The angle grows by 0.7 radians a frame, so a full turn takes about nine frames, and at
        // radius 40 the finger travels about 27 units between two frames. Frame 0 moves to the
        // very point of the press. `done` is asked before each move, and running out of frames is
        // no failure here, so callers check the outcome themselves.
        down(centre + Point{radius, 0});
        for (int frame = 0; frame < frames && !done(); ++frame) {
            const double angle = frame * 0.7;
            move(centre + Point{radius * std::cos(angle), radius * std::sin(angle)});
            tick();
        }
        up(centre);
        tick();
    }
};

TEST_F(WorkshopTest, TheWrenchTurnsWhileHeldAndPullsTheTubeOutAtTheEnd) {
    jumpTo(WRENCH_STEP);
    auto& work = clip("toolMovie");
    auto& tube = clip("pet.tube");
    EXPECT_TRUE(tube.visible());
    hold({200, 150}, 20);
    EXPECT_EQ(work.currentFrame(), 1) << "a press away from the hub does nothing";

    // Drops what was played so far, so that the count below covers just the two holds that follow.
    audio.takePlayed();
    hold(originOf("bowl"), 20);
    const int paused = work.currentFrame();
    EXPECT_GT(paused, 15);
    EXPECT_TRUE(main().child("indexMC").visible()) << "the hint is back while the work rests";
    tick(10);
    EXPECT_EQ(work.currentFrame(), paused);
    hold(originOf("bowl"), 3);
    EXPECT_GT(work.currentFrame(), paused) << "the work goes on where it stopped";
    EXPECT_EQ(soundsOf("wrench"), 2) << "on the first work frame and on the seventeenth";

    // The clip starts from where it paused, so its whole length and five frames more are sure to
    // reach the end.
    hold(originOf("bowl"), work.totalFrames() + 5);
    EXPECT_TRUE(nextShown());
    EXPECT_FALSE(work.visible());
    EXPECT_EQ(tube.currentFrame(), tube.totalFrames()) << "the tube is out";
    // Another press on the hub after the work is finished must not take Next away again.
    hold(originOf("bowl"), 5);
    EXPECT_TRUE(nextShown());
}

TEST_F(WorkshopTest, ThePumpFillsTheTyreInAboutTenStrokes) {
    jumpTo(PUMP_STEP);
    auto& tyre = clip("pet.mc.tire");
    EXPECT_TRUE(main().child("pet.mc").visible());
    EXPECT_EQ(tyre.currentFrame(), 1);
    int strokes = 0;
    // The limit of 30 ends the loop when the tyre never fills; the check of Next below then fails
    // instead of the test hanging.
    while (!nextShown() && strokes < 30) {
        const Point top = pointOf("pumpContainer.pump.hands");
        down(top);
        // A child pushes a little unevenly, and not always to the bottom.
        const int length = strokes % 3 == 0 ? 120 : 160;
        // The finger goes 1 unit after a multiple of 20 and 9 otherwise: 0, 1, 10, 19 and so on to
        // 91, 100, 101, 110, 119. A push of 120 thus makes its last move at 119 and one of 160 at
        // 155; the rest of the way is left to the release.
        for (int y = 0; y <= length; y += (y % 20 == 0 ? 1 : 9)) {
            move(top + Point{0, double(y)});
            tick();
        }
        up(top + Point{0, double(length)});
        tick();
        // Back up for the next push.
        const Point bottom = pointOf("pumpContainer.pump.hands");
        // The handle has moved with the push, so its place is looked up anew. The 200 upwards is
        // more than the longest push of 160.
        down(bottom);
        move(bottom - Point{0, 200});
        tick();
        up(bottom - Point{0, 200});
        tick();
        ++strokes;
    }
    EXPECT_TRUE(nextShown());
    EXPECT_GE(strokes, 8);
    EXPECT_LE(strokes, 12);
    EXPECT_EQ(tyre.currentFrame(), tyre.totalFrames());
    // The pump's foot stands where Next comes: all of Next's face takes the press.
    tick(Stage::FRAME_RATE / 2);
    const FaceReach reach = faceReach(runtime.stage(), main().child("btnNext"));
    EXPECT_EQ(reach.reached, reach.onFace);
    tap(main().child("btnNext").localToGlobal() + Point{-30, 30});
    EXPECT_EQ(screen(), WHEEL_STEP + 1);
}

// The step counts whole units: the fraction of each push is dropped, and the tyre swells in hundredths.
TEST_F(WorkshopTest, EachPushAddsItsWholeUnitsToTheTyreTheBarAndTheSoundCadence) {
    jumpTo(PUMP_STEP);
    // The pointer form of the cast gives null for another step, and the assertion then stops the
    // test before `step` is used.
    auto* step = dynamic_cast<GameStep7*>(root().driver().gameStep());
    ASSERT_TRUE(step);
    auto& pump = main().child<EventDispatcher>("pumpContainer.pump");
    auto& tyre = clip("pet.mc.tire");
    auto& bar = main().child<ProgressBar>("progressBar");
    audio.takePlayed();
    int pushes = 0;
    std::vector<int> soundedAt;
    // Sends the pump's own event without any drag. The listeners run inside `dispatch`, so the
    // totals can be read without a tick. Since `soundsOf` empties the list each time, `soundedAt`
    // gets the number of the very push that made the sound.
    const auto push = [&](double amount) {
        ParamEvent pushed(ParamEvent::PARAM_EVENT, amount);
        pump.dispatch(pushed);
        ++pushes;
        if (soundsOf("pump") > 0)
            soundedAt.push_back(pushes);
    };

    EXPECT_FALSE(bar.visible());
    push(2.9);
    EXPECT_EQ(step->pumped(), 2) << "2.9 adds 2";
    EXPECT_EQ(bar.value(), 2);
    EXPECT_TRUE(bar.visible()) << "the first push shows the bar";
    EXPECT_EQ(tyre.currentFrame(), 1) << "below 12 the tyre shows its first frame";
    for (int more = 0; more < 5; ++more)
        push(2); // 12 in all
    EXPECT_EQ(step->pumped(), 12);
    EXPECT_EQ(tyre.currentFrame(), 1);
    push(336.7); // 348
    EXPECT_EQ(step->pumped(), 348);
    EXPECT_EQ(bar.value(), 348);
    // 348 is 29 hundredths of 1200, yet the frame is 28: in doubles 0.29 * 100 comes to
    // 28.999999999999996, which leaves 28 when the fraction is dropped. Whole-number division by
    // 12 would give 29 and fail here.
    EXPECT_EQ(tyre.currentFrame(), 28);

    // From 348 this makes 17 pushes of 50, to 1198, and a last one of 1, so the total stops one
    // short of full.
    while (step->pumped() < GameStep7::FULL - 1)
        push(std::min(50.0, GameStep7::FULL - 1.0 - step->pumped()));
    EXPECT_EQ(step->pumped(), GameStep7::FULL - 1);
    tick();
    EXPECT_FALSE(nextShown()) << "1199 is not yet full";
    EXPECT_EQ(tyre.currentFrame(), 99);
    push(1.5);
    tick();
    EXPECT_EQ(step->pumped(), GameStep7::FULL);
    EXPECT_TRUE(nextShown()) << "exactly 1200 is full";
    EXPECT_EQ(tyre.currentFrame(), 100);
    // 26 pushes have been made by now; seven more reach the 33rd, where the third sound is due.
    while (pushes < 2 * GameStep7::FRAMES_A_SOUND + 1)
        push(3);
    EXPECT_EQ(tyre.currentFrame(), 100) << "pushing on holds the full tyre";
    EXPECT_THAT(soundedAt, testing::ElementsAre(1, 17, 33));
}

TEST_F(WorkshopTest, APushCountsOnlyDownwardsAndEndsWithTheRelease) {
    jumpTo(PUMP_STEP);
    auto& pump = main().child<EventDispatcher>("pumpContainer.pump");
    std::vector<double> pushes;
    pump.addListener(ParamEvent::PARAM_EVENT,
                     {&pump, [&](Event& event) {
                          // The cast throws unless the event carries exactly a `double`.
                          pushes.push_back(std::any_cast<double>(dynamic_cast<ParamEvent&>(event).data()));
                      }});
    const Point top = pointOf("pumpContainer.pump.hands");
    down(top);
    move(top + Point{0, 40});
    tick();
    move(top + Point{0, 10}); // back up: nothing
    tick();
    ASSERT_EQ(pushes.size(), 1U);
    EXPECT_GT(pushes.front(), 2);
    // Released, the drag ends, and moves no longer push, down to far from the pump.
    up(top + Point{0, 10});
    tick();
    move({1200, 760});
    tick();
    EXPECT_EQ(pushes.size(), 1U);
    const Point again = pointOf("pumpContainer.pump.hands");
    down(again);
    // One unit is too short for a push, so an event here could only come from distance left over
    // from the earlier drag.
    move(again + Point{0, 1});
    tick();
    EXPECT_EQ(pushes.size(), 1U) << "the new press measures from where it began";
    move(again + Point{0, 30});
    tick();
    EXPECT_EQ(pushes.size(), 2U);
    up(again);
}

TEST_F(WorkshopTest, TheOldWheelsGoIntoTheRackAndTheNewOnesArePicked) {
    jumpTo(WHEEL_STEP);
    const Point wheelStart = main().child("oldWheel").position();
    // The wheels do not come off before the wrench has loosened them.
    down(originOf("oldWheel") - Point{245, 0});
    move({1130, 600});
    tick();
    up({1130, 600});
    tick();
    EXPECT_EQ(main().child("oldWheel").position(), wheelStart);

    hold(originOf("bowl1"), 10);
    EXPECT_TRUE(main().child("showIndexMC").visible());
    const Point hub = originOf("bowl1");
    down(hub);
    move(hub + Point{-200, -150}); // the wrench keeps turning off the hub
    tick(clip("wheelTool").totalFrames());
    up(hub);
    tick();
    EXPECT_FALSE(main().child("wheelTool").visible());
    EXPECT_TRUE(main().child("step8_tip1").visible());

    const Point grip = originOf("oldWheel") - Point{245, 0};
    // The first drop misses the rack and the second is inside it. Both start from the same `grip`,
    // so the second works only if the wheels went back after the miss.
    for (Point drop : {Point{640, 120}, Point{1130, 620}}) {
        down(grip);
        for (int step = 1; step <= 10; ++step) {
            move(grip + Point{(drop.x - grip.x) * step / 10, (drop.y - grip.y) * step / 10});
            tick();
        }
        up(drop);
        tick();
    }
    EXPECT_FALSE(main().child("oldWheel").visible()) << "the second drop was in the rack";
    EXPECT_TRUE(main().child("wheelDropMC").visible());
    tick(3 * Stage::FRAME_RATE);
    EXPECT_DOUBLE_EQ(main().child("wheelPanel").x(), 350);

    tapOn("root.main.wheelPanel.wheelPanel.p3");
    tick();
    EXPECT_EQ(clip("newWheel").currentFrame(), 3);
    EXPECT_EQ(DataVo::instance().bikeWheelIndex, 3);
    tapOn("root.main.btnNextsmall");
    tick(Stage::FRAME_RATE);
    EXPECT_EQ(screen(), RACE_FRAME);
}

// The old wheels are taken by a press anywhere on them, between the spokes too, and where the hint's hand
// lies on them; so is the new wheel the hand points at: the press there is the child's, not the hint's.
TEST_F(WorkshopTest, TheWheelsTakeAPressAnywhereOnThemAndUnderTheHintsHand) {
    jumpTo(WHEEL_STEP);
    hold(originOf("bowl1"), clip("wheelTool").totalFrames() + 5);
    const DisplayObject& oldWheels = main().child("oldWheel");
    // The two wheels lie side by side in one clip: half its height is a wheel's radius, and each
    // hub lies one radius in from the left or right edge.
    const Rect both = oldWheels.stageBounds();
    const double radius = both.height / 2;
    for (const Point hub :
         {Point{both.x + radius, both.centre().y}, Point{both.right() - radius, both.centre().y}})
        for (int row = -SAMPLES; row <= SAMPLES; ++row)
            for (int column = -SAMPLES; column <= SAMPLES; ++column) {
                const Point offset{radius * column / SAMPLES, radius * row / SAMPLES};
                // Cuts the square grid down to a disc: 5/8 across and 5/8 down is 0.88 of the
                // radius and is tried, 6/8 and 6/8 is 1.06 and is skipped.
                if (std::hypot(offset.x, offset.y) > radius * ON_THE_TYRE)
                    continue;
                // The target may be a clip nested in the wheels, so the search climbs through the
                // parents; it ends at null when the press went to something else.
                const DisplayObject* target = &runtime.stage().targetAt(hub + offset);
                while (target && target != &oldWheels)
                    target = target->parent();
                EXPECT_TRUE(target) << "a press at " << offset.x << ", " << offset.y << " from the hub";
            }
    const auto& hint = main().child("h11");
    ASSERT_TRUE(hint.shown());
    const auto grip = pointOnBoth(hint, main().child("oldWheel"));
    ASSERT_TRUE(grip) << "the hand lies on the old wheels";
    const Point rack = main().child("bowl2").stageBounds().centre();
    down(*grip);
    for (int step = 1; step <= 10; ++step) {
        move(*grip + Point{(rack.x - grip->x) * step / 10, (rack.y - grip->y) * step / 10});
        tick();
    }
    up(rack);
    tick();
    EXPECT_FALSE(main().child("oldWheel").visible()) << "dragged into the rack";

    tick(3 * Stage::FRAME_RATE);
    ASSERT_TRUE(hint.shown());
    std::optional<std::pair<int, Point>> pointed;
    // Stops at the first wheel that shares a point with the hand, and keeps its number to compare
    // with the stored index.
    for (int wheel = 1; wheel <= PANEL_WHEELS && !pointed; ++wheel)
        if (const auto at =
                pointOnBoth(hint, main().child("wheelPanel.wheelPanel.p" + std::to_string(wheel))))
            pointed = {wheel, *at};
    ASSERT_TRUE(pointed) << "the hand lies on a wheel of the panel";
    tap(pointed->second);
    tick();
    EXPECT_EQ(DataVo::instance().bikeWheelIndex, pointed->first);
    EXPECT_TRUE(main().child("btnNextsmall").visible());
}

TEST_F(WorkshopTest, TheRepairGoesThroughItsFiveScenesToFourteenUnits) {
    jumpTo(REPAIR_STEP);
    auto& step = dynamic_cast<GameStep6&>(*root().driver().gameStep());
    auto& bar = main().child<ProgressBar>("progressBar");
    // The bar is read at chosen moments and its highest value kept. `watch` sits inside the `done`
    // conditions, so the value is also read on the check that ends a rub.
    int most = 0;
    const auto watch = [&] { most = std::max(most, bar.value()); };

    // Scene 1: a snip beside the nail only works the pliers.
    move(originOf("stepMC.indexMC") + Point{150, 0});
    tick();
    tap(originOf("stepMC.indexMC") + Point{150, 0});
    tick(3);
    EXPECT_GT(clip("stepMC.pliers").currentFrame(), 1) << "the pliers snip";
    EXPECT_EQ(step.scene(), 1);
    EXPECT_FALSE(bar.visible());
    move(originOf("stepMC.indexMC"));
    tick();
    tap(originOf("stepMC.indexMC"));
    ASSERT_TRUE(tickUntil([&] { return step.scene() == 2; }));
    watch();

    // Scene 2: sanding, with a rest in the middle.
    const Point spot = originOf("stepMC.bowl");
    // Eight frames are meant as a first stretch only; the second call takes up the sanding after
    // the release and runs until the scene changes.
    rubAround(
        spot, 40, [&] { return step.scene() != 2; }, 8);
    rubAround(spot, 40, [&] { return step.scene() != 2; });
    ASSERT_EQ(step.scene(), 3);
    watch();

    // Scene 3: the glue, let go twice before the end.
    move(spot);
    tick();
    // Neither short hold may finish the glue; the third press stays down until scene 4 begins.
    hold(spot, 5);
    hold(spot, 10);
    EXPECT_EQ(step.scene(), 3);
    down(spot);
    ASSERT_TRUE(tickUntil([&] {
        watch();
        return step.scene() == 4;
    }));
    up(spot);
    tick();

    // Scene 4: spreading.
    rubAround(spot, 25, [&] {
        watch();
        return step.scene() != 4;
    });
    ASSERT_EQ(step.scene(), 5);

    // Scene 5: a patch dropped too far goes back; one dropped on the spot stays and is rubbed down.
    const Point patch = originOf("stepMC.a");
    // 60 below the spot is too far, and the second round can take the patch at the same point only
    // because it went back.
    for (Point drop : {spot + Point{0, 60}, spot}) {
        down(patch);
        for (int part = 1; part <= 10; ++part) {
            move(patch + Point{(drop.x - patch.x) * part / 10, (drop.y - patch.y) * part / 10});
            tick();
        }
        up(drop);
        tick();
    }
    EXPECT_TRUE(main().child("stepMC.A").visible());
    watch();
    down(spot);
    move(spot + Point{30, 0});
    tick();
    rubAround(spot, 30, [&] {
        watch();
        return nextShown();
    });
    EXPECT_TRUE(nextShown());
    EXPECT_EQ(most, GameStep6::BAR_TOTAL);
}

TEST_F(WorkshopTest, LeavingTheRepairMidSceneLeavesNothingBehind) {
    jumpTo(REPAIR_STEP);
    EXPECT_TRUE(runtime.stage().hasListener(PointerEvent::PRESS)) << "the pliers wait for a snip";
    // The finger is still down when the step is left, and it is lifted only once the next step is
    // there.
    down(originOf("stepMC.indexMC") + Point{150, 0});
    API::eventListener().send(GameType::SKIP, PUMP_STEP);
    tick();
    up({640, 400});
    // A second of frames gives anything the old step left running the time to show itself, in the
    // log too.
    tick(Stage::FRAME_RATE);
    EXPECT_EQ(screen(), PUMP_STEP + 1);
    EXPECT_FALSE(runtime.stage().hasListener(PointerEvent::PRESS));
}

} // namespace
} // namespace brimlo
