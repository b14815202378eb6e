#include "screen_visits.h"

#include "sample_games.h"
#include "webgame/state/data_vo.h"

#include <cmath>

namespace brimlo {

namespace {

constexpr int TITLE_STEP = 0;
constexpr int CHARACTER_STEP = 1;
constexpr int BICYCLE_STEP = 2;
constexpr int SPONGE_STEP = 3;
constexpr int RINSE_STEP = 4;
constexpr int TOWEL_STEP = 5;
constexpr int WRENCH_STEP = 6;
constexpr int REPAIR_STEP = 7;
constexpr int PUMP_STEP = 8;
constexpr int WHEEL_STEP = 9;
constexpr int RACE_CHOICE_STEP = 10;
constexpr int RACE_RIDE_STEP = 11;
constexpr int FIRST_BOARD_STEP = 12;
constexpr int PAINT_STEP = 15;
constexpr int DRESS_UP_STEP = 16;
constexpr int SHOW_STEP = 17;

/// A child taps about twice a second where there is something to tap.
constexpr int FRAMES_A_TAP = Stage::FRAME_RATE / 2;
constexpr int FRAMES_A_FLING = 25;
constexpr Point STRIP_GRAB{1000, 420};
constexpr double FLING = 250;
constexpr int FRAMES_A_HOLD = 30;
constexpr int HELD_FRAMES = 20;
constexpr int FRAMES_A_PUMP = 30;
constexpr int PUSH_FRAMES = 20;
constexpr double PUSH_STEP = 8;
constexpr double PUMP_LIFT = 200;
constexpr int WHEEL_LOOSENING_FRAMES = 100;
constexpr int FRAMES_A_WHEEL_DRAG = 40;
constexpr int WHEEL_DRAG_FRAMES = 20;
/// Where the grip of the old wheel is, from its origin; the wheel is dropped short of the rack.
constexpr Point WHEEL_GRIP{-245, 0};
constexpr Point SHORT_OF_THE_RACK{640, 120};
constexpr int SNIP_FRAME = 5;
constexpr int RUB_START = 40;
constexpr double RUB_RADIUS = 35;
constexpr double RUB_TURN = 0.7;
constexpr int FRAMES_A_TURN = 40;
constexpr int SLOT_TAP_FRAME = Stage::FRAME_RATE / 2;
constexpr int LIST_DRAG_START = 2 * Stage::FRAME_RATE;
constexpr int FRAMES_A_BOARD_ACT = 45;
constexpr int BOARD_DROP_FRAME = 30;
constexpr int FRAMES_A_LEAVE_ANSWER = 2 * Stage::FRAME_RATE;
constexpr int LISTED_GAMES = 60;

using Play = std::function<void(ScaledGame&, int frame)>;

std::function<void(ScaledGame&)> skipTo(int step) {
    return [step](ScaledGame& game) {
        API::eventListener().send(GameType::SKIP, step);
        game.tick();
    };
}

/// A finger that wanders over the screen without pressing, and taps the sound button now and then: on
/// screens where any press on the picture moves the game on.
void wanderAndTapTheSound(ScaledGame& game, int frame) {
    game.move(GameScreens::stroke(frame));
    if (frame % (2 * FRAMES_A_TAP) == 0)
        game.tapOn("root.btnMusic");
}

/// The finger down on the bicycle, scrubbing round it.
void scrub(ScaledGame& game, int frame) {
    if (frame == 0) {
        game.move(GameScreens::stroke(0));
        game.down(GameScreens::stroke(0));
    }
    game.move(GameScreens::stroke(frame));
}

void flingTheStrip(ScaledGame& game, int frame) {
    if (frame % FRAMES_A_FLING != 0)
        return;
    const double direction = game.main().child("slectmc.stepMC").x() < -5000 ? 1 : -1;
    game.down(STRIP_GRAB);
    game.move(STRIP_GRAB + Point{direction * FLING / 2, 0});
    game.move(STRIP_GRAB + Point{direction * FLING * 1.5, 0});
    game.up(STRIP_GRAB + Point{direction * FLING * 1.5, 0});
}

/// Holding the wrench on the hub for a while, letting go, and holding it again.
void holdTheWrench(ScaledGame& game, int frame) {
    const int phase = frame % FRAMES_A_HOLD;
    if (phase == 0)
        game.down(game.originOf("root.main.bowl"));
    else if (phase == HELD_FRAMES)
        game.up(game.originOf("root.main.bowl"));
}

Point around(Point centre, int frame) {
    const double angle = frame * RUB_TURN;
    return centre + Point{RUB_RADIUS * std::cos(angle), RUB_RADIUS * std::sin(angle)};
}

constexpr const char* SPOT = "root.main.stepMC.bowl";

/// A snip beside the nail, one on it, then rubbing round the spot through the later scenes.
void repairTheTube(ScaledGame& game, int frame) {
    if (frame == 0) {
        const Point beside = game.originOf("root.main.stepMC.indexMC") + Point{150, 0};
        game.move(beside);
        game.tap(beside);
    } else if (frame == SNIP_FRAME) {
        const Point nail = game.originOf("root.main.stepMC.indexMC");
        game.move(nail);
        game.tap(nail);
    } else if (frame >= RUB_START && game.shown(SPOT)) {
        // The spot is gone for a frame or two between scenes.
        const Point at = around(game.originOf(SPOT), frame);
        frame == RUB_START ? game.down(at) : game.move(at);
    }
}

/// Pushing the handle down in steps, then lifting it for the next push.
Play pumpTheTyre() {
    auto top = std::make_shared<Point>();
    return [top](ScaledGame& game, int frame) {
        const int phase = frame % FRAMES_A_PUMP;
        if (phase == 0) {
            *top = game.originOf("root.main.pumpContainer.pump.hands");
            game.down(*top);
        } else if (phase < PUSH_FRAMES) {
            game.move(*top + Point{0, PUSH_STEP * phase});
        } else if (phase == PUSH_FRAMES) {
            game.up(*top + Point{0, PUSH_STEP * phase});
        } else if (phase == PUSH_FRAMES + 2) {
            const Point bottom = game.originOf("root.main.pumpContainer.pump.hands");
            game.down(bottom);
            game.move(bottom - Point{0, PUMP_LIFT});
            game.up(bottom - Point{0, PUMP_LIFT});
        }
    };
}

/// Turning the wrench on the hub until the wheels are loose, then dragging the old wheel about.
Play changeTheWheels() {
    auto grip = std::make_shared<Point>();
    return [grip](ScaledGame& game, int frame) {
        if (frame < WHEEL_LOOSENING_FRAMES) {
            const Point hub = game.originOf("root.main.bowl1");
            if (frame == 0)
                game.down(hub);
            game.move(around(hub, frame));
            return;
        }
        const int phase = (frame - WHEEL_LOOSENING_FRAMES) % FRAMES_A_WHEEL_DRAG;
        if (phase == 0) {
            game.up(game.originOf("root.main.bowl1"));
            *grip = game.originOf("root.main.oldWheel") + WHEEL_GRIP;
            game.down(*grip);
        } else if (phase <= WHEEL_DRAG_FRAMES) {
            const double part = double(phase) / WHEEL_DRAG_FRAMES;
            const Point to = SHORT_OF_THE_RACK - *grip;
            game.move(*grip + Point{to.x * part, to.y * part});
            if (phase == WHEEL_DRAG_FRAMES)
                game.up(SHORT_OF_THE_RACK);
        }
    };
}

/// Steering changes hands every so often, as a child's does.
void steer(ScaledGame& game, int frame) {
    if (frame % FRAMES_A_TURN != 0)
        return;
    const bool down = frame / FRAMES_A_TURN % 2 == 0;
    game.up(game.originOf(down ? "root.main.up_ctrl" : "root.main.down_ctrl"));
    game.down(game.originOf(down ? "root.main.down_ctrl" : "root.main.up_ctrl"));
}

/// Picking the tool that the hand shows from the panel, carrying it about and dropping it.
void useTheBoard(ScaledGame& game, int frame) {
    game.move(GameScreens::stroke(frame));
    const int phase = frame % FRAMES_A_BOARD_ACT;
    if (phase == 0 && game.shown("root.main.bgclip.panel.hand_mc")) {
        const auto* board = game.main().find<ToolBoard>("bgclip");
        if (board)
            game.tapOn("root.main.bgclip.panel.item" + std::to_string(board->nxtVar()));
    } else if (phase == BOARD_DROP_FRAME) {
        game.tap(GameScreens::stroke(frame));
    }
}

/// A new design in the first slot, then the spray can held down over the bicycle.
void spray(ScaledGame& game, int frame) {
    if (frame == SLOT_TAP_FRAME)
        game.tapOn("root.main.slotMc.a1");
    else if (frame == SLOT_TAP_FRAME + 1)
        game.tapOn("root.main.slotMc.overwriteMc.bsMc.noBtn");
    else if (frame > SLOT_TAP_FRAME + 1)
        scrub(game, frame - SLOT_TAP_FRAME - 2);
}

/// Up and down along the item list, as a finger scrolls it.
Point scroll(int frame) {
    const double t = frame / double(Stage::FRAME_RATE);
    return {110, 420 + 260 * std::sin(t * 2.5)};
}

/// Opening the chain guards and dragging their list up and down.
void dressUp(ScaledGame& game, int frame) {
    if (frame == 0)
        game.tapOn("root.main.btn4");
    else if (frame == LIST_DRAG_START)
        game.down(scroll(0));
    else if (frame > LIST_DRAG_START)
        game.move(scroll(frame - LIST_DRAG_START));
}

/// The bicycle rides in and is admired: a finger wanders over it, short of Replay, which leaves the show.
void watchTheShow(ScaledGame& game, int frame) {
    game.move(GameScreens::stroke(frame));
}

void openMoreGames(ScaledGame& game) {
    game.moreGames = std::make_unique<MoreGamesApp>("key", [](const MoreGamesApp::GameInfo&) {});
    game.moreGames->newGamesListFromServer(sampleGameList(LISTED_GAMES));
    game.moreGames->show(game.runtime.stage());
    game.tick();
}

/// The arrows held down, one then the other as the list reaches either end.
Play scrollMoreGames() {
    auto held = std::make_shared<std::string>();
    return [held](ScaledGame& game, int) {
        const auto& page = dynamic_cast<Sprite&>(*game.runtime.stage().children().back());
        if (!held->empty() && page.child(*held).visible())
            return;
        *held = *held == "btnDown" ? "btnUp" : "btnDown";
        game.up({});
        const Rect box = page.child(*held).stageBounds();
        game.down({box.x + box.width / 2, box.y + box.height / 2});
    };
}

void openLeaveDialog(ScaledGame& game) {
    game.runtime.keyInput(Key::Back);
    game.tick();
}

/// Wandering over the two answers, then No, and the Back key again.
void answerTheLeaveDialog(ScaledGame& game, int frame) {
    game.move(GameScreens::stroke(frame));
    if (frame % FRAMES_A_LEAVE_ANSWER != FRAMES_A_LEAVE_ANSWER - 1)
        return;
    LeaveUi* dialog = game.root().leaveui();
    if (!dialog || !dialog->stage()) {
        ++game.missedTaps;
        return;
    }
    game.tapOn("#" + std::to_string(game.runtime.stage().childIndex(*dialog)) + ".leave_ui.leaveui_no");
    openLeaveDialog(game);
}

} // namespace

std::vector<ScreenVisit> screensInPlay() {
    const auto step = [](std::string name, int number, Play play) {
        return ScreenVisit{std::move(name), number + 1, skipTo(number), std::move(play)};
    };
    std::vector<ScreenVisit> visits{
        {"title", TITLE_STEP + 1, {}, wanderAndTapTheSound},
        step("character", CHARACTER_STEP, wanderAndTapTheSound),
        step("bicycleStrip", BICYCLE_STEP, flingTheStrip),
        step("wash1Sponge", SPONGE_STEP, scrub),
        step("wash2Rinse", RINSE_STEP, scrub),
        step("wash3Towel", TOWEL_STEP, scrub),
        step("wrench", WRENCH_STEP, holdTheWrench),
        step("repair", REPAIR_STEP, repairTheTube),
        step("pump", PUMP_STEP, pumpTheTyre()),
        step("wheels", WHEEL_STEP, changeTheWheels()),
        step("raceChoice", RACE_CHOICE_STEP, wanderAndTapTheSound),
        step("raceRide", RACE_RIDE_STEP, steer),
    };
    for (int board = 0; board < 3; ++board)
        visits.push_back(
            step("toolBoard" + std::to_string(board + 1), FIRST_BOARD_STEP + board, useTheBoard));
    visits.push_back(step("paint", PAINT_STEP, spray));
    visits.push_back(step("dressUp", DRESS_UP_STEP, dressUp));
    visits.push_back(step("show", SHOW_STEP, watchTheShow));
    visits.push_back({"moreGames", TITLE_STEP + 1, openMoreGames, scrollMoreGames()});
    visits.push_back({"leaveDialog", TITLE_STEP + 1, openLeaveDialog, answerTheLeaveDialog});
    return visits;
}

} // namespace brimlo
