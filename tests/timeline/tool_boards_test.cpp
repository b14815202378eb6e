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

TEST_F(ToolBoardTest, LeavingABoardWithAWaitOrSlidePendingDoesNothingToTheNextScreen) {
    for (int frames : {5, 40, 75}) {
        API::eventListener().send(GameType::SKIP, FIRST_BOARD_STEP + 1);
        tick(frames);
        API::eventListener().send(GameType::SKIP, FIRST_BOARD_STEP + 3);
        tick(3 * Stage::FRAME_RATE);
        EXPECT_EQ(screen(), MainTimeline::PAINT) << frames;
        API::eventListener().send(GameType::NEXT_GAME, 0, std::string(BusEvent::STAY));
        tick();
    }
}

} // namespace
} // namespace brimlo
