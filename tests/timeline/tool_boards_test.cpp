#include "app/drive/inspection.h"
#include "shell/step_driver.h"
#include "support/game_run.h"
#include "timeline/main_timeline.h"
#include "timeline/tool_board.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/state/data_vo.h"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

namespace brimlo {
namespace {

using testing::IsEmpty;

constexpr int FIRST_BOARD_STEP = 12;
/// Empty floor beside the bicycle, where a dropped tool finds nothing.
constexpr Point NOWHERE{200, 160};
constexpr int MOST_FRAMES = 120 * Stage::FRAME_RATE;

struct ToolBoardTest : testing::Test, GameRun {
    ToolBoardTest() { reachTitle(); }
    ~ToolBoardTest() override { EXPECT_THAT(log.errors, IsEmpty()); }

    ToolBoard* board() { return main().find<ToolBoard>("bgclip"); }
    bool shown(const std::string& path) {
        const auto* object = main().find(path);
        return object && object->shown();
    }
    Point at(const std::string& path) { return main().child(path).localToGlobal(); }
    Point centreOf(const std::string& path) {
        const Rect box = main().child(path).stageBounds();
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void tapAt(Point point) {
        tap(point);
        tick();
    }
    void doubleTap(Point point) {
        tap(point);
        tap(point);
        tick();
    }
    /// Rubs with the finger down over the three rust spots in turn.
    void rubSpots() {
        for (int k = 1; k <= 3; ++k) {
            const Point spot = at("bgclip.bike.dust" + std::to_string(k));
            down(spot);
            for (int move = 0; move < 60; ++move) {
                this->move(spot + Point{18 * std::sin(move * 1.3), 12 * std::cos(move * 1.7)});
                tick();
            }
            up(spot);
            tick();
        }
    }

    /// Does what the hand shows, a little clumsily, until the board's Next has been tapped.
    void playBoard(int number) {
        const std::string next = "btnNext" + std::to_string(number);
        for (int frame = 0; frame < MOST_FRAMES; ++frame) {
            ToolBoard* now = board();
            ASSERT_TRUE(now);
            if (shown(next)) {
                EXPECT_TRUE(now->ended()) << "the Next button comes after the last step only";
                tapOn("root.main." + next);
                tick();
                return;
            }
            if (act(*now))
                continue;
            tick();
        }
        const auto* zoom = main().find<MovieClip>("bgclip.panel1.place11");
        FAIL() << "board " << number << " did not end: step " << board()->nxtVar() << ", tool "
               << shown("bgclip.obj") << ", panel hand " << shown("bgclip.panel.hand_mc") << ", close-up at "
               << (zoom ? zoom->currentFrame() : -1);
    }

    /// One thing a child would do now; false when there is nothing to do but wait.
    bool act(ToolBoard& now) {
        if (shown("bgclip.bike.hand_mc") && !shown("bgclip.obj") && !shown("bgclip.panel.hand_mc") &&
            now.nxtVar() == 1 && screen() == MainTimeline::BOARD_2) {
            tapAt(centreOf("bgclip.bike"));
            return true;
        }
        for (int point = 1; point <= 4; ++point)
            for (const std::string zoom : {"bgclip.panel1.place11", "bgclip.panel1.place11.mc"})
                if (shown(zoom + ".hit" + std::to_string(point))) {
                    doubleTap(at(zoom + ".hit" + std::to_string(point)));
                    return true;
                }
        if (shown("bgclip.panel1.br_mc.hand_mc")) {
            const Point part = centreOf("bgclip.panel1.br_mc");
            tapAt(part);
            return true;
        }
        if (shown("bgclip.dusbin.hand_mc") && shown("bgclip.obj")) {
            tapAt(NOWHERE);
            tapAt(centreOf("bgclip.dusbin"));
            return true;
        }
        if (shown("bgclip.panel.hand_mc")) {
            tapOn("root.main.bgclip.panel.item" + std::to_string(now.nxtVar()));
            tick();
            return true;
        }
        if (!shown("bgclip.obj"))
            return false;
        dropTool(now);
        tick(Stage::FRAME_RATE / 2);
        return true;
    }

    /// A tool rides on the finger: first a drop on nothing, then on its target.
    void dropTool(ToolBoard& now) {
        tapAt(NOWHERE);
        const int number = screen() - MainTimeline::BOARD_1 + 1;
        const int step = now.nxtVar();
        if (number == 1 && (step == 2 || step == 4)) {
            rubSpots();
        } else if (number == 1) {
            for (int k = 1; k <= 3; ++k)
                if (const auto* place = main().find<MovieClip>("bgclip.bike.place" + std::to_string(step) +
                                                               std::to_string(k));
                    place && place->currentFrame() == 1) {
                    tapAt(at("bgclip.bike.place" + std::to_string(step) + std::to_string(k)));
                    break;
                }
        } else if (number == 3 && step == 1) {
            tapAt(centreOf("bgclip.bike"));
        } else if (number == 3 && step == 5) {
            tapAt(centreOf("bgclip.bike.place51"));
        } else {
            tapAt(centreOf("bgclip.panel1.place11"));
        }
    }
};

/// The path of product place `k` of tool `tool` on board 1.
std::string placeOf(int tool, int k) {
    return "bgclip.bike.place" + std::to_string(tool) + std::to_string(k);
}

struct FirstBoardTest : ToolBoardTest {
    FirstBoardTest() {
        DataVo::instance().petNo = 6;
        API::eventListener().send(GameType::SKIP, FIRST_BOARD_STEP);
        tick();
    }
    MovieClip& clipAt(const std::string& path) { return main().child<MovieClip>(path); }
    void take(int tool) {
        ASSERT_TRUE(tickUntil([this] { return shown("bgclip.panel.hand_mc"); }));
        EXPECT_EQ(board()->nxtVar(), tool);
        tapOn("root.main.bgclip.panel.item" + std::to_string(tool));
        tick();
        ASSERT_TRUE(shown("bgclip.obj"));
    }
    /// Whether the markers of all three rust spots show.
    bool spotsMarked() {
        for (int k = 1; k <= 3; ++k)
            if (!shown("bgclip.bike.dust" + std::to_string(k) + ".target1"))
                return false;
        return true;
    }
    /// Does what the hand shows until the board offers tool `step`.
    void playUntilStep(int step) {
        for (int frame = 0; frame < MOST_FRAMES && board()->nxtVar() < step; ++frame)
            if (!act(*board()))
                tick();
        ASSERT_EQ(board()->nxtVar(), step);
    }
    /// One move of the finger, held down, to `point`, and a frame.
    void rubTo(Point point) {
        move(point);
        tick();
    }
    /// Rubs over the first rust spot until it moves on a frame; the number of pointer moves it took, the
    /// finger going down there among them.
    int movesUntilTheSpotMoves() {
        MovieClip& spot = clipAt("bgclip.bike.dust1");
        const int from = spot.currentFrame();
        const Point centre = at("bgclip.bike.dust1");
        int moves = 0;
        Owner counting;
        runtime.stage().addListener(PointerEvent::MOVE, {&counting, [&moves] { ++moves; }});
        down(centre);
        tick();
        for (int rub = 0; spot.currentFrame() == from && rub < 20; ++rub)
            rubTo(centre + Point{rub % 2 ? 4.0 : -4.0, 0});
        return moves;
    }
};

// The three product places of a spray are taken in their order, each once: a drop that reaches several free
// places takes the first of them, and a sprayed place is passed over.
TEST_F(FirstBoardTest, ASprayGoesToTheFirstFreePlaceItReachesAndNeverTwiceToOne) {
    take(1);
    audio.takePlayed();
    std::vector<int> sprayed;
    const std::vector<Point> drops{NOWHERE,           at(placeOf(1, 3)), at(placeOf(1, 3)), at(placeOf(1, 2)),
                                   at(placeOf(1, 2)), at(placeOf(1, 1)), at(placeOf(1, 1))};
    for (const Point drop : drops) {
        if (board()->nxtVar() != 1 || !shown("bgclip.obj"))
            break;
        move(drop);
        tick();
        std::optional<int> expected;
        for (int k = 3; k >= 1; --k)
            if (clipAt(placeOf(1, k)).currentFrame() == 1 &&
                main().child("bgclip.obj").overlaps(main().child(placeOf(1, k))))
                expected = k;
        tap(drop);
        tick();
        if (!expected) {
            EXPECT_TRUE(shown("bgclip.obj")) << "a drop on nothing keeps the tool on the finger";
            continue;
        }
        EXPECT_GT(clipAt(placeOf(1, *expected)).currentFrame(), 1) << "place " << *expected;
        sprayed.push_back(*expected);
        // The tool comes back once the place has finished.
        ASSERT_TRUE(tickUntil([this] { return shown("bgclip.obj") || board()->nxtVar() != 1; }));
    }
    std::ranges::sort(sprayed);
    EXPECT_THAT(sprayed, testing::ElementsAre(1, 2, 3)) << "each place once";
    const auto played = audio.takePlayed();
    EXPECT_EQ(std::ranges::count(played, "spray"), 3);
    EXPECT_EQ(std::ranges::count(played, "starmc"), 3) << "once at the end of each place";
    ASSERT_TRUE(tickUntil([this] { return board()->nxtVar() == 2; }));
    EXPECT_FALSE(shown("btnNext1"));
}

// Rubbing acts on every fifth move, counted across both rubbing tools; the step ends only when the loader
// is full, and then every spot stands clean. Each rubbing tool marks the spots it has yet to work on.
TEST_F(FirstBoardTest, RubbingActsEveryFifthMoveAcrossBothToolsAndEndsWithTheLoaderFull) {
    playUntilStep(2);
    take(2);
    EXPECT_TRUE(spotsMarked()) << "the rusty spots, for the brush";
    EXPECT_EQ(movesUntilTheSpotMoves(), 4) << "the count begins at 1";
    MovieClip& loader = clipAt("bgclip.loader");
    const int loaded = loader.currentFrame();
    for (int move = 0; move < 20; ++move)
        rubTo(NOWHERE + Point{move % 2 ? 4.0 : -4.0, 0});
    EXPECT_EQ(loader.currentFrame(), loaded) << "rubbing beside the spots cleans nothing";
    up(NOWHERE);
    tick();

    audio.takePlayed();
    for (int round = 0; round < 20 && board()->nxtVar() == 2; ++round)
        rubSpots();
    ASSERT_TRUE(tickUntil([this] { return board()->nxtVar() == 3; }));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(clipAt("bgclip.bike.dust" + std::to_string(k)).currentFrame(), 30) << "spot " << k;
        EXPECT_LE(main().child(placeOf(1, k)).alpha(), 0.1 + 1e-9) << "place " << k << " rubbed off";
    }
    EXPECT_FALSE(loader.visible());
    EXPECT_EQ(loader.currentFrame(), 1);
    EXPECT_EQ(std::ranges::count(audio.takePlayed(), "starmc"), 3) << "once as each spot comes clean";

    EXPECT_FALSE(shown("bgclip.bike.dust1.target1")) << "the markers go with the brush";
    playUntilStep(4);
    take(4);
    EXPECT_TRUE(spotsMarked()) << "the bare spots, for the cloth";
    EXPECT_EQ(movesUntilTheSpotMoves(), 5) << "the count goes on from the last rub of tool 2";
    up(NOWHERE);
    tick();
    EXPECT_FALSE(shown("btnNext1")) << "not before the last step";
}

// The first two boards' Next buttons move the main clip on by themselves: no step change, no flash and no
// count towards the next interstitial.
TEST_F(FirstBoardTest, TheBoardsNextGoesToTheNextBoardWithoutTheDriver) {
    const int loads = root().driver().showAdCounter();
    for (int number = 1; number <= 2; ++number) {
        playBoard(number);
        EXPECT_EQ(screen(), MainTimeline::BOARD_1 + number);
        EXPECT_EQ(root().driver().currentStep(), FIRST_BOARD_STEP);
        EXPECT_EQ(root().driver().showAdCounter(), loads);
    }
}

TEST_F(ToolBoardTest, TheSecondBoardWaitsForTheBicycleTapAndItsWrenchForEachTap) {
    API::eventListener().send(GameType::SKIP, FIRST_BOARD_STEP + 1);
    tick(2 * Stage::FRAME_RATE - 5);
    EXPECT_FALSE(shown("bgclip.bike.hand_mc")) << "the hand comes two seconds in";
    tick(2 * Stage::FRAME_RATE);
    EXPECT_FALSE(shown("bgclip.panel.hand_mc")) << "no tool is offered before the bicycle is tapped";
    ASSERT_TRUE(tickUntil([this] { return shown("bgclip.bike.hand_mc"); }));
    tapAt(centreOf("bgclip.bike"));
    ASSERT_TRUE(tickUntil([this] { return shown("bgclip.panel.hand_mc"); }));
    tapOn("root.main.bgclip.panel.item1");
    tick();
    tapAt(centreOf("bgclip.panel1.place11"));

    auto& zoom = main().child<MovieClip>("bgclip.panel1.place11");
    const auto restsOn = [&](int frame) {
        tick(2 * Stage::FRAME_RATE);
        return zoom.currentFrame() == frame;
    };
    EXPECT_TRUE(restsOn(2));
    audio.takePlayed();
    doubleTap(at("bgclip.panel1.place11.hit1"));
    EXPECT_TRUE(restsOn(37)) << "a double tap does not skip the next phase";
    EXPECT_EQ(std::ranges::count(audio.takePlayed(), "wrench"), 1);
    doubleTap(at("bgclip.panel1.place11.hit2"));
    EXPECT_TRUE(restsOn(87));

    // The old part into the dustbin, then the new part: the close-up waits on 87, then on 88.
    ToolBoard& now = *board();
    for (int frame = 0; frame < MOST_FRAMES && now.nxtVar() < 2; ++frame)
        if (!act(now))
            tick();
    EXPECT_EQ(zoom.currentFrame(), 87);
    ASSERT_TRUE(tickUntil([this] { return shown("bgclip.panel.hand_mc"); }));
    audio.takePlayed();
    tapOn("root.main.bgclip.panel.item2");
    tick();
    tapAt(centreOf("bgclip.panel1.place11"));
    EXPECT_TRUE(restsOn(88));
    EXPECT_EQ(std::ranges::count(audio.takePlayed(), "starmc"), 1);
    EXPECT_EQ(main().child<MovieClip>("bgclip.panel1.br_mc").currentFrame(), 3) << "the new part is on";
    EXPECT_FALSE(shown("btnNext2"));
}

// The third board's close-up opens only when the first tool reaches the bicycle, and closes once the fourth
// tool's work is done.
TEST_F(ToolBoardTest, TheThirdBoardsCloseUpOpensOnTheBicycleAndClosesAfterTheFourthTool) {
    API::eventListener().send(GameType::SKIP, FIRST_BOARD_STEP + 2);
    tick();
    auto& zoom = main().child("bgclip.panel1");
    EXPECT_EQ(zoom.scaleX(), 0) << "closed at the start";
    ASSERT_TRUE(tickUntil([this] { return shown("bgclip.panel.hand_mc"); }));
    tapOn("root.main.bgclip.panel.item1");
    tick();
    // A drop where the tool does not reach the bicycle, which is large on this board.
    std::optional<Point> beside;
    for (const Point corner : {Point{1250, 740}, Point{30, 740}, Point{30, 30}, Point{1250, 30}}) {
        move(corner);
        tick();
        if (!main().child("bgclip.obj").overlaps(main().child("bgclip.bike"))) {
            beside = corner;
            break;
        }
    }
    ASSERT_TRUE(beside);
    tapAt(*beside);
    tick(2 * Stage::FRAME_RATE);
    EXPECT_EQ(zoom.scaleX(), 0) << "a drop beside the bicycle opens nothing";
    EXPECT_TRUE(shown("bgclip.obj"));
    tapAt(centreOf("bgclip.bike"));
    ASSERT_TRUE(tickUntil([&] { return board()->nxtVar() == 2; }));
    EXPECT_GT(zoom.scaleX(), 0);
    const double open = zoom.scaleX();

    ToolBoard& now = *board();
    for (int frame = 0; frame < MOST_FRAMES && now.nxtVar() < 5; ++frame) {
        if (now.nxtVar() < 4) {
            EXPECT_DOUBLE_EQ(zoom.scaleX(), open) << "open through tools 2 and 3";
        }
        EXPECT_FALSE(shown("btnNext3"));
        if (!act(now))
            tick();
    }
    ASSERT_TRUE(tickUntil([&] { return !zoom.visible(); })) << "closed after the fourth tool";
    EXPECT_EQ(zoom.scaleX(), 0);
    EXPECT_FALSE(shown("btnNext3")) << "one tool is left";
}

TEST_F(ToolBoardTest, TheThreeBoardsArePlayedThroughToThePaintScreen) {
    DataVo::instance().petNo = 6;
    API::eventListener().send(GameType::SKIP, FIRST_BOARD_STEP);
    tick();
    for (int number = 1; number <= 3; ++number) {
        EXPECT_EQ(screen(), MainTimeline::BOARD_1 + number - 1);
        playBoard(number);
    }
    EXPECT_TRUE(tickUntil([this] { return screen() == MainTimeline::PAINT; }));
}

TEST_F(ToolBoardTest, EachBoardCanBeEnteredFromTheLevelPanel) {
    for (int number = 3; number >= 1; --number) {
        DataVo::instance().petNo = 15 - 4 * number;
        // Through the level panel's button for the board, as a child would.
        tapOn("root.main.#" + std::to_string(main().childIndex(*findAll(main(), "SkipBtn").front())));
        tick(Stage::FRAME_RATE);
        tapOn("root.main.skipPanel.p" + std::to_string(FIRST_BOARD_STEP + number - 1));
        tick();
        EXPECT_EQ(screen(), MainTimeline::BOARD_1 + number - 1);
        playBoard(number);
        if (number == 3) {
            EXPECT_TRUE(tickUntil([this] { return screen() == MainTimeline::PAINT; }));
        }
        API::eventListener().send(GameType::NEXT_GAME, 0, std::string(BusEvent::STAY));
        tick();
    }
}

TEST_F(ToolBoardTest, TheBoardsBicycleIsTheChosenModelAndTheCloseUpsHandWaitsForItsTool) {
    DataVo::instance().petNo = 13;
    API::eventListener().send(GameType::SKIP, FIRST_BOARD_STEP);
    tick();
    EXPECT_EQ(main().child<MovieClip>("bgclip.bike").currentFrame(), 13);

    API::eventListener().send(GameType::SKIP, FIRST_BOARD_STEP + 1);
    ASSERT_TRUE(tickUntil([this] { return shown("bgclip.bike.hand_mc"); }));
    tapAt(centreOf("bgclip.bike"));
    ASSERT_TRUE(tickUntil([this] { return shown("bgclip.panel.hand_mc"); }));
    EXPECT_FALSE(shown("bgclip.panel1.hand_mc")) << "nothing to do in the close-up before the tool is taken";
}

/// What the screen below `top` shows: each object's path, frame, place, look and visibility, a line each.
void describeLooks(const DisplayObject& top, const std::string& path, std::vector<std::string>& lines) {
    std::ostringstream line;
    const auto* clip = dynamic_cast<const MovieClip*>(&top);
    line << path << " frame " << (clip ? clip->currentFrame() : 0) << " at " << top.x() << ", " << top.y()
         << " scale " << top.scaleX() << ", " << top.scaleY() << " alpha " << top.alpha()
         << (top.visible() ? " shown" : " hidden");
    lines.push_back(line.str());
    int index = 0;
    for (const auto& child : top.children())
        describeLooks(*child,
                      path + "." + (child->name().empty() ? "#" + std::to_string(index) : child->name()),
                      lines);
}

TEST_F(ToolBoardTest, LeavingABoardWithAWaitOrSlidePendingDoesNothingToTheNextScreen) {
    struct Looks {
        std::vector<std::string> screen;
        std::vector<std::string> sounds;
    };
    // Leaves `board` after `frames` for the step `next`, and says what that screen shows and sounds when it
    // has run for three seconds.
    const auto leave = [this](int board, int frames, int next) {
        API::eventListener().send(GameType::SKIP, board);
        tick(frames);
        audio.takePlayed();
        API::eventListener().send(GameType::SKIP, next);
        tick(3 * Stage::FRAME_RATE);
        Looks looks{{}, audio.takePlayed()};
        describeLooks(main(), "main", looks.screen);
        return looks;
    };
    constexpr int PAINT_STEP = FIRST_BOARD_STEP + 3;
    // Boards 1 and 3 wait a second and then slide in their panel or show the bicycle's hand; board 2 waits
    // two seconds. The next screen may be another board, which a stray call would reach.
    for (const auto& [board, next] : {std::pair{FIRST_BOARD_STEP, FIRST_BOARD_STEP + 1},
                                      {FIRST_BOARD_STEP + 1, PAINT_STEP},
                                      {FIRST_BOARD_STEP + 2, FIRST_BOARD_STEP}}) {
        const Looks settled = leave(board, 10 * Stage::FRAME_RATE, next);
        for (int frames : {5, 40, 75}) {
            SCOPED_TRACE("board step " + std::to_string(board) + " left after " + std::to_string(frames) +
                         " frames");
            const Looks looks = leave(board, frames, next);
            EXPECT_EQ(looks.sounds, settled.sounds);
            const auto [line, expected] = std::ranges::mismatch(looks.screen, settled.screen);
            EXPECT_TRUE(line == looks.screen.end() && expected == settled.screen.end())
                << (line == looks.screen.end() ? "(no more)" : *line) << "\ninstead of\n"
                << (expected == settled.screen.end() ? "(no more)" : *expected);
        }
    }
}

} // namespace
} // namespace brimlo
