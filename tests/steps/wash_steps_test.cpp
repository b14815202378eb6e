/*
 * Plays the sponge, shower and towel screens with simulated pointer input and checks the progress
 * that each screen's step reports. A test starts from the title, gets to its screen by choosing a
 * model or by a skip, then moves or presses the pointer and ticks frames. The results are read
 * from the current step, from the foam layer and from the children of the bicycle. Foam made with
 * the sponge stays for the shower to rinse, so the long test runs the screens in that order and
 * carries the counts across.
 */
#include "runtime/render/bitmap_data.h"
#include "runtime/timeline/library.h"
#include "shell/step_driver.h"
#include "steps/shower_rinse_step.h"
#include "steps/sponge_scrub_step.h"
#include "steps/towel_drying_step.h"
#include "support/game_run.h"
#include "timeline/foam_points.h"
#include "timeline/hit_box.h"
#include "timeline/main_timeline.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/pointer/drag_manager.h"
#include "webgame/props/foam_pieces.h"
#include "webgame/props/washing_props.h"
#include "webgame/sound/music_controller.h"
#include "webgame/state/data_vo.h"

#include <gmock/gmock.h>

#include <random>

namespace brimlo {
namespace {

using testing::IsEmpty;

// Step numbers sent with the SKIP event. The sponge and towel steps are written relative to the
// shower: SHOWER_STEP - 1 opens the sponge and SHOWER_STEP + 1 the towel.
constexpr int BICYCLE_CHOICE_STEP = 2;
constexpr int SHOWER_STEP = 4;
constexpr int MOST_SECONDS = 30;
/// Where the bicycle stands on the wash screens, with a little room around it.
constexpr Rect OVER_THE_BICYCLE{240, 100, 810, 600};
/// How far a child's hand moves in a frame while scrubbing.
constexpr double STROKE_SPEED = 20;

// The constructor goes no further than the title, so each test must open its own screen before it
// calls foam(), pet() or step().
struct WashTest : testing::Test, GameRun {
    WashTest() { reachTitle(); }
    // Runs after the test body even when a failed ASSERT has cut that short, so an error in the
    // log fails any test of this fixture.
    ~WashTest() override { EXPECT_THAT(log.errors, IsEmpty()); }

    // Looked up by name on each call, so after a change of screen it gives the new screen's layer.
    Sprite& foam() { return main().child<Sprite>("blankMC"); }
    Sprite& pet() { return main().child<Sprite>("pet"); }
    bool nextShown() { return main().child("btnNext").shown(); }
    // Gives null when the current step is of another type, so a test asserts the result before
    // using it.
    template <class Step>
    Step* step() {
        return dynamic_cast<Step*>(root().driver().gameStep());
    }
    // Counts direct children only, including those of types derived from T.
    template <class T>
    int countOn(const Sprite& parent) {
        return int(std::ranges::count_if(parent.children(),
                                         [](const auto& child) { return dynamic_cast<T*>(child.get()); }));
    }

    /// Picks the model on the bicycle strip with a tap, as a child would.
    void chooseModel(int model) {
        API::eventListener().send(GameType::SKIP, BICYCLE_CHOICE_STEP);
        tick();
        // Slides the strip so that the chosen tile can be tapped, at 850 units a model: model 1
        // stays at 0 and model 3 needs -(3 - 1) * 850 = -1700.
        main().child<Sprite>("slectmc.stepMC").setX(-(model - 1) * 850);
        tick();
        tap(pressPoint(runtime.stage(), main().child("slectmc.stepMC.p" + std::to_string(model))).value());
        ASSERT_EQ(screen(), MainTimeline::SPONGE);
    }

    void tapNext() {
        tick(Stage::FRAME_RATE / 2);
        tapOn("root.main.btnNext");
    }

    // The first tap opens the panel, and a second of frames passes before the tile in it is
    // tapped. Tile p3 leads to the shower, p4 to the towel and p5 past the wash screens.
    void skipTo(const std::string& tile) {
        tap(pressPoint(runtime.stage(), *findAll(runtime.stage(), "SkipBtn").at(0)).value());
        tick(Stage::FRAME_RATE);
        tapOn("root.main.skipPanel." + tile);
    }

    // Hovering sends moves and never a press, Pressing keeps the finger down from start to finish,
    // and Lifting lets go between strokes.
    enum class Hand { Hovering, Pressing, Lifting };

    /// Something that a child sees is left to do, picked by the number given, if anything is left.
    using Spotter = std::function<std::optional<Point>(unsigned)>;

    /// Loose strokes over the bicycle until Next shows, every other one to a random point and the others to
    /// what is left to do, where the stroke rubs a moment; the seconds it took, or more than `MOST_SECONDS`
    /// when it never did. A lifting hand puts the finger down afresh for each stroke.
    double scribble(Hand hand, unsigned seed = 1, const Spotter& lastFew = {}) {
        // A fixed seed repeats the same strokes on every run, so a failure can be reproduced.
        // Tests over every model pass the model number, which gives each model its own strokes.
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> across(OVER_THE_BICYCLE.x, OVER_THE_BICYCLE.right());
        // The trailing underscore keeps this from hiding the down() method, which is called below.
        std::uniform_real_distribution<double> down_(OVER_THE_BICYCLE.y, OVER_THE_BICYCLE.bottom());
        Point at{OVER_THE_BICYCLE.x + OVER_THE_BICYCLE.width / 2,
                 OVER_THE_BICYCLE.y + OVER_THE_BICYCLE.height / 2};
        int frames = 0;
        // One second beyond the limit, so a run in which Next never shows returns at least 31 and
        // fails a check against MOST_SECONDS.
        const int most = (MOST_SECONDS + 1) * Stage::FRAME_RATE;
        if (hand != Hand::Hovering)
            down(at);
        while (frames < most && !nextShown()) {
            // The low bit of a random number decides, so about half the strokes aim at something
            // left, in no strict turn. Without a spotter, or when it finds nothing, the stroke
            // goes to a random point.
            const std::optional<Point> spotted =
                lastFew && random() % 2 ? lastFew(unsigned(random())) : std::nullopt;
            const Point to = spotted ? *spotted : Point{across(random), down_(random)};
            // The finger is already down for the first stroke, so lifting starts with the second.
            if (hand == Hand::Lifting && frames > 0) {
                up(at);
                // Frames pass with the finger up, so that the release and the next press do not
                // fall in the same frame. They count towards the time taken.
                tick(2);
                frames += 2;
                // The new press lands at a random point, and the step count below must be worked
                // out after this, from the new start.
                at = {across(random), down_(random)};
                down(at);
            }
            // At least one step, which also avoids dividing by zero when the target is where the
            // hand already is. A target 205 units away gives int(10.25) = 10 steps of 20.5 units
            // each.
            const int steps = std::max(1, int(std::hypot(to.x - at.x, to.y - at.y) / STROKE_SPEED));
            const Point step{(to.x - at.x) / steps, (to.y - at.y) / steps};
            // Next is checked on every frame, so the stroke stops as soon as it shows and the time
            // is right to the frame.
            for (int moved = 0; moved < steps && !nextShown(); ++moved) {
                at = at + step;
                move(at);
                tick();
                ++frames;
            }
            // A child that aims at a spot rubs there a moment.
            if (spotted) {
                // Moves 6 units to the left and right of the spot in turn for half a second. The
                // position in `at` is not changed, so the next stroke starts from the spot itself.
                for (int rub = 0; rub < Stage::FRAME_RATE / 2 && !nextShown(); ++rub, ++frames) {
                    move(at + Point{rub % 2 ? 6.0 : -6.0, 0});
                    tick();
                }
            }
        }
        if (hand != Hand::Hovering)
            up(at);
        // Game time counted in frames, not time on the clock, so a slow machine gets the same
        // result.
        return double(frames) / Stage::FRAME_RATE;
    }
};

/// The middle of a foam piece still on the bicycle.
WashTest::Spotter foamLeft(WashTest& run) {
    // The spotter keeps a reference to the fixture and must not outlive it. It reads the foam
    // afresh on each call because pieces vanish while the rinse goes on.
    return [&run](unsigned pick) -> std::optional<Point> {
        const auto pieces = run.foam().children();
        // Also guards the remainder below against division by zero. With five pieces left, a pick
        // of 17 takes index 2.
        if (pieces.empty())
            return std::nullopt;
        const Rect box = pieces[pick % pieces.size()]->stageBounds();
        return Point{box.x + box.width / 2, box.y + box.height / 2};
    };
}

/// A stain still wet.
WashTest::Spotter stainsLeft(WashTest& run) {
    return [&run](unsigned pick) -> std::optional<Point> {
        // Looked up on each call, and null once another step has taken over, in which case nothing
        // is spotted.
        auto* towel = run.step<GameStep4>();
        return towel ? towel->stainLeft(pick) : std::nullopt;
    };
}

// The parameter is the model number, counted from 1.
struct EveryModelWashTest : WashTest, testing::WithParamInterface<int> {};

// One test covers three screens because each starts from what the one before left behind.
TEST_P(EveryModelWashTest, ThePointerAloneScrubsRinsesAndDriesToNext) {
    const int model = GetParam();
    chooseModel(model);
    tick(Stage::FRAME_RATE);

    auto* sponge = step<GameStep2>();
    ASSERT_TRUE(sponge);
    const double scrubbing = scribble(Hand::Hovering, model);
    EXPECT_LE(scrubbing, MOST_SECONDS) << "the sponge screen of model " << model;
    EXPECT_GE(sponge->count(), sponge->goal());
    EXPECT_GT(sponge->goal(), 0);
    // Counted before Next is tapped, to be compared with what the shower screen finds.
    const int foamMade = countOn<Bubble>(foam());
    EXPECT_GT(foamMade, 0);

    tapNext();
    ASSERT_EQ(screen(), MainTimeline::SHOWER);
    auto* rinse = step<GameStep3>();
    ASSERT_TRUE(rinse);
    EXPECT_EQ(countOn<Bubble>(foam()), foamMade) << "the sponge's foam is what the shower finds";
    // Every child of the foam layer counts as a piece to rinse.
    EXPECT_EQ(rinse->piecesLeft(), std::size_t(foam().numChildren()));
    const double rinsing = scribble(Hand::Lifting, model, foamLeft(*this));
    EXPECT_LE(rinsing, MOST_SECONDS) << "the rinse of model " << model;
    // Next comes before the last piece has gone, so a few may remain.
    EXPECT_LE(rinse->piecesLeft(), std::size_t(GameStep3::PIECES_LEFT_FOR_NEXT));

    tapNext();
    ASSERT_EQ(screen(), MainTimeline::TOWEL);
    EXPECT_GT(countOn<Waterstain>(pet()), 0);
    const double drying = scribble(Hand::Pressing, model, stainsLeft(*this));
    EXPECT_LE(drying, MOST_SECONDS) << "the towel screen of model " << model;

    tapNext();
    EXPECT_EQ(screen(), MainTimeline::WRENCH);
    std::cout << "model " << model << ": " << scrubbing << " s, " << rinsing << " s, " << drying << " s\n";
}

// Four in five of the hit boxes make the goal, and each box entered counts 2, so Next comes when half the
// goal's worth of boxes, rounded up, has been entered: 94 of model 1's 235.
TEST_F(WashTest, EachBoxEnteredCountsTwoAndNextComesAtHalfTheGoal) {
    chooseModel(1);
    tick();
    auto* sponge = step<GameStep2>();
    ASSERT_TRUE(sponge);
    // Gathered once before any stroke. The shared pointers keep every box usable whatever happens
    // to the children of the bicycle during play.
    std::vector<std::shared_ptr<DisplayObject>> boxes;
    for (const auto& child : pet().children())
        if (dynamic_cast<IBox*>(child.get()))
            boxes.push_back(child);
    ASSERT_EQ(boxes.size(), 235U);
    // Four fifths of 235 is 188, which takes 94 boxes at 2 each.
    EXPECT_EQ(sponge->goal(), 188);

    const auto centreOf = [](const DisplayObject& box) {
        const Rect bounds = box.stageBounds();
        return Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    };
    // The tap that chose the model may already have entered a box.
    int entered = sponge->count() / GameStep2::BOX_WORTH;
    for (const auto& box : boxes) {
        // Each box still counted is taken on the frame the sponge is over it, one a frame: a point where
        // boxes overlap takes them all, over as many frames, and then nothing more.
        const Point point = centreOf(*box);
        // Counts boxes already taken as well, so this is an upper limit for what the point can
        // still gain, not the exact number.
        const auto covering = std::ranges::count_if(
            boxes, [point](const auto& other) { return other->stageBounds().contains(point); });
        int gained = 0;
        move(point);
        // Eight frames at one point give overlapping boxes time to be taken one by one, and the
        // walk ends as soon as Next shows.
        for (int frame = 0; frame < 8 && !nextShown(); ++frame) {
            const int before = sponge->count();
            tick();
            const int added = sponge->count() - before;
            // A larger rise would mean that two boxes were taken in one frame.
            ASSERT_TRUE(added == 0 || added == GameStep2::BOX_WORTH) << added;
            entered += added / GameStep2::BOX_WORTH;
            gained += added / GameStep2::BOX_WORTH;
            // Compared on every frame, so Next may come neither before the goal nor a frame after
            // it.
            ASSERT_EQ(nextShown(), sponge->count() >= sponge->goal()) << sponge->count();
        }
        ASSERT_LE(gained, covering) << "a box counts once";
        if (nextShown())
            break;
    }
    EXPECT_TRUE(nextShown());
    EXPECT_EQ(sponge->count(), sponge->goal());
    EXPECT_EQ(entered, 94);

    const int foamAtNext = countOn<Bubble>(foam());
    // Goes over every box again, including those not yet entered, to show that both the foam and
    // the count have stopped.
    for (const auto& box : boxes) {
        move(centreOf(*box));
        tick();
    }
    EXPECT_EQ(countOn<Bubble>(foam()), foamAtNext) << "no more foam after Next";
    EXPECT_EQ(sponge->count(), sponge->goal());
}

// Foam depends on movement: three seconds at one spot add nothing, and a move of 5 units then adds
// exactly one piece.
TEST_F(WashTest, ASpongeHeldStillOverTheBicycleAddsNoMoreFoam) {
    chooseModel(1);
    tick();
    const Rect bicycle = pet().stageBounds();
    move({bicycle.x + bicycle.width / 2, bicycle.y + bicycle.height / 2});
    tick();
    const int foamWhenStill = countOn<Bubble>(foam());
    tick(3 * Stage::FRAME_RATE);
    EXPECT_EQ(countOn<Bubble>(foam()), foamWhenStill);
    move({bicycle.x + bicycle.width / 2 + 5, bicycle.y + bicycle.height / 2});
    tick();
    EXPECT_EQ(countOn<Bubble>(foam()), foamWhenStill + 1) << "moved again, it scrubs again";
}

TEST_P(EveryModelWashTest, TheRinseReachedFromTheSkipPanelBringsItsOwnFoam) {
    const int model = GetParam();
    chooseModel(model);
    skipTo("p3");
    ASSERT_EQ(screen(), MainTimeline::SHOWER);
    const auto points = BubbleData::getPtList(model);
    // The share is cut down to a whole number of anchor points. Each anchor gets at least one
    // piece and at most MOST_PIECES_A_POINT, which gives the two bounds below.
    const int anchors = int(NewGameStep3_1::REFILL_SHARE * double(points.size()));
    EXPECT_GE(foam().numChildren(), anchors);
    EXPECT_LE(foam().numChildren(), anchors * NewGameStep3_1::MOST_PIECES_A_POINT);
    // Here the finger stays down throughout, while the rinse after the sponge is done with a
    // lifting hand, so both ways must finish in time.
    EXPECT_LE(scribble(Hand::Pressing, model, foamLeft(*this)), MOST_SECONDS)
        << "the rinse of model " << model;
}

// Range leaves out its end, so the + 1 is needed to include the last model.
INSTANTIATE_TEST_SUITE_P(Models, EveryModelWashTest, testing::Range(1, DataVo::MODEL_COUNT + 1));

// Goes from sponge to shower to towel and out, using the tool on each screen before skipping on. A
// tool, sound or stage listener that stays behind shows up on the next screen.
TEST_F(WashTest, LeavingInTheMiddleOfAStrokeLeavesNothingBehind) {
    chooseModel(6);
    for (const std::string tile : {"p3", "p4", "p5"}) {
        const int screenBefore = screen();
        // Once the screen has changed this pointer is only compared, never followed, since the
        // tool may be gone by then.
        auto* tool = dynamic_cast<DisplayObject*>(DragManager::getDragMC());
        ASSERT_TRUE(tool) << "a tool follows the pointer on screen " << screenBefore;
        down({640, 400});
        for (int frame = 0; frame < Stage::FRAME_RATE; ++frame) {
            move({500.0 + frame * 10, 400});
            tick();
        }
        if (screenBefore == MainTimeline::SHOWER) {
            EXPECT_TRUE(MusicController::getInstance().isActive(Shower::musicName));
        }
        up({800, 400});
        skipTo(tile);
        ASSERT_NE(screen(), screenBefore);
        // The sound may be active on the shower screen itself, so only the other screens are held
        // to silence.
        EXPECT_FALSE(MusicController::getInstance().isActive(Shower::musicName) &&
                     screen() != MainTimeline::SHOWER)
            << "no hiss after the rinse";
        EXPECT_NE(DragManager::getDragMC(), tool) << "the old tool no longer follows";
    }
    // Off the wash screens nothing of the wash listens to the stage.
    skipTo("p5");
    // A listener left on the stage would still be called by presses on later screens.
    EXPECT_FALSE(runtime.stage().hasListener(PointerEvent::PRESS));
    EXPECT_FALSE(runtime.stage().hasListener(PointerEvent::RELEASE));
    EXPECT_FALSE(MusicController::getInstance().isActive(Shower::musicName));
}

TEST_F(WashTest, OnceTheHintHasPlayedTheToolShowsAllOverTheBicycle) {
    chooseModel(1);
    for (const std::string tool : {"sponge", "shower", "towel"}) {
        // Three seconds let the hint play to its end before the tool is expected to follow the
        // pointer.
        tick(3 * Stage::FRAME_RATE);
        auto& clip = main().child(tool);
        constexpr int STRIDE = 40;
        // Covers x from 240 to 1040 and y from 100 to 660, which is 21 columns by 15 rows, with
        // one frame at each of the 315 points. Nothing is pressed, so the tool must show for a
        // hovering pointer too.
        for (int across = 0; OVER_THE_BICYCLE.x + across * STRIDE < OVER_THE_BICYCLE.right(); ++across)
            for (int down = 0; OVER_THE_BICYCLE.y + down * STRIDE < OVER_THE_BICYCLE.bottom(); ++down) {
                const double x = OVER_THE_BICYCLE.x + across * STRIDE;
                const double y = OVER_THE_BICYCLE.y + down * STRIDE;
                move({x, y});
                tick();
                ASSERT_TRUE(clip.shown()) << tool << " at " << x << ", " << y;
            }
        if (tool != "towel")
            skipTo(tool == "sponge" ? "p3" : "p4");
    }
}

// Sends no presses and ticks no frames: it places the shower by hand and asks wash() about each
// point directly.
TEST_F(WashTest, EveryFoamPointAndStainOfEveryModelCanBeWashedWithThePointerOnTheStage) {
    API::eventListener().send(GameType::SKIP, SHOWER_STEP);
    auto& shower = main().child<Shower>("shower");
    shower.child("b").setAlpha(1);
    const Rect stage{0, 0, Stage::WIDTH, Stage::HEIGHT};
    // The finger is kept at least one unit inside the stage, but the target is passed on
    // unchanged. A target at x = 0.4 is sprayed from x = 1 and must still be reached.
    const auto washable = [&](Point target) {
        // The spray lands around the finger, so the finger goes where the foam is, held inside the stage.
        const Point finger{std::clamp(target.x, 1.0, Stage::WIDTH - 1.0),
                           std::clamp(target.y, 1.0, Stage::HEIGHT - 1.0)};
        // A position is given in the parent's coordinates, so the stage point is converted through
        // the parent.
        shower.setPosition(shower.parent()->globalToLocal(finger));
        return shower.wash(target);
    };
    for (int model = 1; model <= DataVo::MODEL_COUNT; ++model) {
        // The frame number is the model number, and the frame must change before the children are
        // read, so that the stains and drips are that model's.
        dynamic_cast<MovieClip&>(pet()).gotoAndStop(model);
        for (const Point point : BubbleData::getPtList(model)) {
            // A piece lies up to ten units right of and below its point.
            for (const Point offset : {Point{0, 0}, Point{10, 10}}) {
                // The table holds points in the foam layer's own coordinates, which must become
                // stage points before they are compared with the stage.
                const Point target = foam().localToGlobal(point + offset);
                EXPECT_TRUE(stage.contains(target) && washable(target))
                    << "model " << model << " point " << point.x << ", " << point.y;
            }
        }
        for (const auto& child : pet().children()) {
            if (dynamic_cast<Waterstain*>(child.get()) || dynamic_cast<Drip*>(child.get())) {
                EXPECT_TRUE(washable(child->localToGlobal())) << "model " << model;
            }
        }
    }
}

// Reads the exported text back. Models are split by '|', points by ';' and x from y by ',', so
// "1,2;3,4|5,6" means two points for the first model and one for the second.
TEST_F(WashTest, TheSpongesExportOfTheHitBoxesGivesTheFoamPointTable) {
    API::eventListener().send(GameType::SKIP, SHOWER_STEP - 1);
    auto* sponge = step<GameStep2>();
    ASSERT_TRUE(sponge);
    const std::string text = sponge->traceAllBubble();
    EXPECT_THAT(log.traces, testing::Contains(text));
    std::size_t groupStart = 0;
    for (int model = 1; model <= DataVo::MODEL_COUNT; ++model) {
        // The last group has no '|' after it, so find() gives npos and the end of the text is used
        // instead. With too few groups, the substr below would throw.
        const std::size_t groupEnd = std::min(text.find('|', groupStart), text.size());
        const std::string group = text.substr(groupStart, groupEnd - groupStart);
        groupStart = groupEnd + 1;
        const auto table = BubbleData::getPtList(model);
        std::vector<Point> traced;
        for (std::size_t at = 0; at < group.size();) {
            const std::size_t end = std::min(group.find(';', at), group.size());
            const std::string point = group.substr(at, end - at);
            traced.push_back(
                {std::stod(point.substr(0, point.find(','))), std::stod(point.substr(point.find(',') + 1))});
            // Steps over the ';'. A separator at the very end of a group ends the loop and adds no
            // empty point.
            at = end + 1;
        }
        // Must hold before the loop below, which uses one index for both lists.
        ASSERT_EQ(traced.size(), table.size()) << "model " << model;
        for (std::size_t index = 0; index < table.size(); ++index) {
            // The numbers have been through text, so a small rounding difference is allowed.
            EXPECT_NEAR(traced[index].x, table[index].x, 1e-6) << "model " << model;
            EXPECT_NEAR(traced[index].y, table[index].y, 1e-6) << "model " << model;
        }
    }
}

TEST_F(WashTest, TheShowerWashesOnlyAtFullStrengthAndIsSilentUntilPressed) {
    API::eventListener().send(GameType::SKIP, SHOWER_STEP);
    auto& shower = main().child<Shower>("shower");
    tick(5);
    EXPECT_EQ(MusicController::getInstance().getSoundVolume(Shower::musicName), 0);
    down({640, 400});
    int frames = 0;
    // Stops after a second, so a spray that never reaches full strength fails the checks below and
    // does not hang the test.
    for (; !shower.canWash() && frames < Stage::FRAME_RATE; ++frames)
        tick();
    EXPECT_GE(frames, 10) << "the spray fades in first";
    EXPECT_TRUE(shower.canWash());
    EXPECT_GT(MusicController::getInstance().getSoundVolume(Shower::musicName), 0);
    up({640, 400});
    tick();
    // One frame after the release is enough to stop the washing, though reaching full strength
    // took at least ten.
    EXPECT_FALSE(shower.canWash());
}

TEST_F(WashTest, RinsedFoamFadesInPassesAndAStainStartsToGlisten) {
    API::eventListener().send(GameType::SKIP, SHOWER_STEP);
    auto* rinse = step<GameStep3>();
    ASSERT_TRUE(rinse);
    // Hold the spray over one piece and watch it go in five passes at full strength.
    const auto held = foam().children().front(); // kept beyond its removal
    auto& piece = dynamic_cast<BmBuubble&>(*held);
    // Taken once, while the piece is still on its layer, and used for both the press and the
    // release.
    const Point target = piece.localToGlobal();
    const std::size_t before = rinse->piecesLeft();
    down(target);
    int frames = 0;
    // Ends on the frame in which the alpha first drops, so the first pass is already done when the
    // recording begins.
    for (; piece.alpha() == 1 && frames < Stage::FRAME_RATE; ++frames)
        tick();
    EXPECT_GE(frames, 10) << "nothing is washed while the spray fades in";
    std::vector<double> alphas;
    // Records before each tick: 0.8 after the first pass, then 0.6, 0.4 and 0.4 again, as the
    // fourth pass fades it no further. The last tick is the fifth pass.
    for (int pass = 1; pass < GameStep3::WASH_TIME; ++pass) {
        alphas.push_back(piece.alpha());
        tick();
    }
    EXPECT_THAT(alphas, testing::ElementsAre(testing::DoubleEq(0.8), testing::DoubleEq(0.6),
                                             testing::DoubleEq(0.4), testing::DoubleEq(0.4)));
    EXPECT_FALSE(piece.parent()) << "the fifth pass takes it off";
    // Other pieces under the same spray may go as well, so the exact number is not checked.
    EXPECT_LT(rinse->piecesLeft(), before);
    up(target);
}

TEST_F(WashTest, AStainUnderTheSprayWetsInFifthsAndGlistensFromItsFirstPass) {
    chooseModel(6);
    API::eventListener().send(GameType::SKIP, SHOWER_STEP);
    tick();
    std::shared_ptr<Waterstain> stain;
    // Each child overwrites `stain`, so it ends as null when no child is a stain, and the
    // assertion after the loop catches that.
    for (const auto& child : pet().children())
        if ((stain = std::dynamic_pointer_cast<Waterstain>(child)))
            break;
    ASSERT_TRUE(stain);
    auto& glisten = stain->child<MovieClip>("a.a");
    EXPECT_EQ(stain->alpha(), 0) << "a stain is dry until the spray reaches it";
    auto& shower = main().child<Shower>("shower");
    const Point target = stain->localToGlobal();
    down(target);
    // The strength is checked before each tick, so the loop ends with the spray ready and no pass
    // made yet.
    for (int frame = 0; !shower.canWash() && frame < Stage::FRAME_RATE; ++frame)
        tick();
    EXPECT_EQ(stain->alpha(), 0) << "nothing is wetted while the spray fades in";
    const bool playingBefore = glisten.playing();
    std::vector<double> alphas;
    // Three passes more than a stain needs. The alpha rises by 0.2 a pass to 1 at the fifth and
    // must stay there for the other three.
    for (int pass = 1; pass <= GameStep3::WASH_TIME + 3; ++pass) {
        tick();
        alphas.push_back(stain->alpha());
        if (pass == 1) {
            EXPECT_TRUE(glisten.playing()) << "the first pass starts it glistening";
        }
    }
    up(target);
    EXPECT_FALSE(playingBefore);
    EXPECT_THAT(alphas, testing::ElementsAre(testing::DoubleEq(0.2), testing::DoubleEq(0.4),
                                             testing::DoubleEq(0.6), testing::DoubleEq(0.8), 1, 1, 1, 1));
    // Of the eight passes only the first five were counted.
    EXPECT_EQ(stain->washTime, GameStep3::WASH_TIME) << "once fully wet it is no longer touched";
}

TEST(FoamPieces, BitmapPiecesShareOnePicturePerStyleAndOutliveNoParent) {
    GameRun run;
    // Gives the address of the picture that a piece shows, or null unless the piece has exactly
    // one child, so that pieces can be compared by identity.
    const auto shown = [](const BmBuubble& piece) {
        return piece.numChildren() == 1 ? dynamic_cast<const Bitmap&>(*piece.children()[0]).data().get()
                                        : nullptr;
    };
    // Held by a shared pointer because it is added to a layer later. The other two pieces never
    // join one and can live on the stack.
    auto first = std::make_shared<BmBuubble>();
    first->setShowNum(2);
    BmBuubble second;
    second.setShowNum(2);
    BmBuubble other;
    other.setShowNum(3);
    // Three pieces in styles 2, 2 and 3 make two entries. The count covers the whole table, so it
    // must hold no other style when this test runs.
    EXPECT_EQ(BmBuubble::pictures().byStyle.size(), 2U);
    const BitmapData* picture = BmBuubble::pictures().byStyle.at(2).get();
    EXPECT_GT(picture->width(), 10);
    EXPECT_EQ(shown(*first), picture);
    EXPECT_EQ(shown(second), picture) << "a second piece of a style shows the same picture";
    EXPECT_NE(shown(other), picture);

    second.remove(); // no parent: nothing happens
    EXPECT_FALSE(second.parent());
    EXPECT_EQ(shown(second), picture);
    auto& layer = run.runtime.stage().addChild(std::make_shared<Sprite>());
    layer.addChild(first);
    first->remove();
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(layer.numChildren(), 0);
    // A second removal, now without a parent, must change nothing.
    first->remove();
    EXPECT_EQ(shown(*first), picture) << "a piece that left its layer keeps its picture";
    auto drip = run.runtime.library().make<Drip>(Drip::LIBRARY_NAME);
    EXPECT_EQ(drip->alpha(), 0);
    EXPECT_FALSE(drip->playing());
    drip->show();
    // Moves the drip on from its start, so that the check for frame 1 shows a real restart.
    run.tick(3);
    drip->show();
    EXPECT_EQ(drip->currentFrame(), 1) << "a second show starts the drip again";
}

TEST_F(WashTest, TheTowelDriesAStainInThreeWipesAndSparklesWhereItWas) {
    chooseModel(6);
    API::eventListener().send(GameType::SKIP, SHOWER_STEP + 1);
    ASSERT_EQ(screen(), MainTimeline::TOWEL);
    auto* towel = step<GameStep4>();
    ASSERT_TRUE(towel);
    std::shared_ptr<Waterstain> stain;
    for (const auto& child : pet().children())
        if ((stain = std::dynamic_pointer_cast<Waterstain>(child)))
            break;
    ASSERT_TRUE(stain);
    const std::size_t before = towel->stainsLeft();
    // No press: the towel dries wherever it is.
    move(stain->localToGlobal());
    // The pointer moves once and then rests, so the towel wipes on each frame that it lies over
    // the stain, unlike the sponge, which needs movement.
    tick(GameStep4::WASH_TIME);
    EXPECT_EQ(stain->alpha(), 0);
    // Stains close by may dry under the same towel, so only a drop is required.
    EXPECT_LT(towel->stainsLeft(), before);
    const auto sparkles = findAll(pet(), std::string(GameStep4::SPARKLE));
    EXPECT_FALSE(sparkles.empty()) << "a dried stain sparkles";
}

} // namespace
} // namespace brimlo
