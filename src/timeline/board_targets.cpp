/*
 * Drives the board animations from a table of frame scripts instead of one class per animation.
 * bindBoardTargets() registers a factory for each table entry, and each BoardTarget hooks its
 * scripts to their frames and carries them out in run(). A script can halt the clip until a tap
 * plays it on, start a sound, change the hint, or call an operation by name on the board found on
 * the stage.
 */
#include "timeline/board_targets.h"

#include "runtime/runtime.h"
#include "runtime/time/scheduler.h"
#include "runtime/timeline/library.h"
#include "timeline/tool_board.h"
#include "webgame/sound/music_controller.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace brimlo {

namespace {

constexpr Milliseconds CALL_BACK_DELAY{1000};
constexpr std::string_view BOARD = "root.main.bgclip";
constexpr std::string_view HINT = "root.main.hint_mc_new";

using Script = BoardTarget::FrameScript;

Script stopHere(int frame) {
    return {frame};
}
// Sounds must not interrupt the movement, so this helper switches off `stop`, which a FrameScript
// otherwise has on. Scripts built by the other helpers, or written out without `stop`, do halt the
// clip.
Script sound(int frame, std::string_view name) {
    return {.frame = frame, .stop = false, .sound = name};
}
Script tap(int frame, int point, int hint = 0) {
    return {.frame = frame, .armHit = point, .hint = hint};
}
// The clip halts on this frame as well, because `stop` keeps its default. With no tap armed here,
// it moves on only when other code plays it.
Script done(int frame, std::string_view operation, bool delayed, std::string_view sound = {}, int hint = 0) {
    return {.frame = frame, .callBack = operation, .delayed = delayed, .sound = sound, .hint = hint};
}

/// The frame scripts of every target animation, by library name.
const std::map<std::string, std::vector<Script>>& scripts() {
    // Built once and kept until the program ends, which the factories in bindBoardTargets() rely
    // on, as they refer to these vectors. To read an entry, take "Symbol6copy7_744": it waits on
    // frame 1, halts on 2 for `hit1` with hint 5, sounds at 7, halts on 37 for `hit2`, sounds at
    // 41, then on 87 halts, calls "removebrfun" at once and hides the hint.
    static const std::map<std::string, std::vector<Script>> all{
        // Board 1: the rust remover and the polish on their spots, and the spots themselves.
        {"Tween2copy5_649", {{.frame = 1, .hideMarker = true}, done(21, "visiblefun1", false, "starmc")}},
        {"Layer15copy_652", {{.frame = 1, .hideMarker = true}, done(24, "visiblefun3", false, "starmc")}},
        {"Symbol8copy_644",
         {{.frame = 1, .hideMarker = true},
          {.frame = 30, .hideMarker = true, .sound = "starmc"},
          {.frame = 60, .hideMarker = true, .sound = "starmc"}}},
        {"Symbol65_656", {stopHere(1), sound(3, "sponge"), {.frame = 14, .backTo = 1}}},
        {"sagedxg_688", {stopHere(1), sound(3, "dsound"), {.frame = 10, .backTo = 1}}},
        // Board 2: the close-up's wrench in two phases of two taps, the brake and the dustbin.
        {"Symbol6copy7_744",
         {stopHere(1), tap(2, 1, 5), sound(7, "wrench"), tap(37, 2), sound(41, "wrench"),
          done(87, "removebrfun", false, {}, -1), done(88, "visiblefun", true, "starmc"), tap(89, 3, 7),
          sound(94, "wrench"), tap(145, 4), sound(150, "wrench"),
          done(174, "visiblefun", true, "starmc", -1)}},
        {"Symbol4copy_739", {{.frame = 1, .hideHand = true}}},
        {"Symbol11_750", {{.frame = 1, .hideHand = true}, done(24, "dusbinclose", false)}},
        // Board 3: the pedal undone in one turn, fastened with four taps, and the oiled chain.
        {"Symbol23copy2_761", {stopHere(1), sound(7, "wrench"), done(37, "visiblefun", true, "starmc")}},
        {"Symbol16copy5_766",
         {stopHere(1), tap(2, 1), sound(9, "wrench"), tap(40, 2), sound(45, "wrench"), tap(86, 3),
          sound(91, "wrench"), tap(131, 4), sound(138, "wrench"), done(170, "visiblefun", true, "starmc")}},
        {"Layer36copy_776", {{.frame = 1, .hideHand = true}, done(24, "visiblefun", true, "starmc")}},
    };
    return all;
}

ToolBoard* boardOnScreen() {
    return runtime().stage().find<ToolBoard>(BOARD);
}

void callOn(ToolBoard& board, std::string_view operation) {
    // An operation named in the scripts needs an entry here too; a name that is not found is
    // ignored without any message.
    static const std::map<std::string_view, void (ToolBoard::*)()> operations{
        {"visiblefun", &ToolBoard::visiblefun},   {"visiblefun1", &ToolBoard::visiblefun1},
        {"visiblefun3", &ToolBoard::visiblefun3}, {"removebrfun", &ToolBoard::removebrfun},
        {"dusbinclose", &ToolBoard::dusbinclose},
    };
    if (const auto found = operations.find(operation); found != operations.end())
        (board.*found->second)();
}

} // namespace

BoardTarget::BoardTarget(std::vector<FrameScript> scripts) : m_scripts(std::move(scripts)) {
    // Each frame script refers to an element of `m_scripts`, so that vector must not grow, shrink
    // or be reassigned after construction.
    for (const FrameScript& script : m_scripts)
        addFrameScript(script.frame, [this, &script] { run(script); });
}

void BoardTarget::run(const FrameScript& script) {
    // A jump back ends the script here, so other fields set beside `backTo` have no effect. In
    // "Symbol65_656", frame 14 returns the clip to its waiting frame 1, ready to be played again.
    if (script.backTo) {
        gotoAndStop(script.backTo);
        return;
    }
    if (script.stop)
        stop();
    if (script.hideMarker)
        if (auto* marker = find("target1"))
            marker->setVisible(false);
    if (script.hideHand)
        if (auto* hand = find("hand_mc"))
            hand->setVisible(false);
    if (script.armHit)
        armTap(script.armHit);
    if (!script.sound.empty())
        MusicController::getInstance().playSound(script.sound, 1);
    if (script.hint)
        showHint(script.hint);
    if (!script.callBack.empty())
        callBack(script.callBack, script.delayed);
}

void BoardTarget::armTap(int point) {
    auto* spot = find<Sprite>("hit" + std::to_string(point));
    if (!spot)
        return;
    spot->setHandCursor(true);
    // The tap point lies over the tool that it sets going, wherever the drawing stands.
    if (Sprite* holder = spot->parent())
        holder->setChildIndex(*spot, holder->numChildren() - 1);
    // One press, once: the listener goes with it, and a second quick tap finds nothing.
    auto pressed = std::make_shared<bool>(false);
    // The flag lives behind a shared pointer so that copies of the handler see the same value. The
    // exchange returns the old value while setting it: false on the first press, which goes on,
    // and true on a later one, which returns.
    spot->addListener(PointerEvent::PRESS, {this, [this, spot = share(*spot), pressed] {
                                                if (std::exchange(*pressed, true))
                                                    return;
                                                spot->setHandCursor(false);
                                                spot->removeAllListeners();
                                                // Playback continues from the frame where run()
                                                // halted the clip, towards the next script in its
                                                // table.
                                                play();
                                            }});
}

void BoardTarget::callBack(std::string_view operation, bool delayed) {
    ToolBoard* board = boardOnScreen();
    if (!board)
        return;
    // An immediate call runs inside the frame script, before run() returns.
    if (!delayed)
        return callOn(*board, operation);
    // The board that is on the screen now takes the call, and only while it still is.
    runtime().scheduler().after(board, CALL_BACK_DELAY, [board, operation] {
        // `operation` is only a view, but it points at a string literal from the script table, so
        // it is still valid when the delay is over. Text built at run time would not be.
        if (!board->discarded())
            callOn(*board, operation);
    });
}

void BoardTarget::showHint(int frame) {
    auto* hint = runtime().stage().find<MovieClip>(HINT);
    if (!hint)
        return;
    // Zero does not arrive here, since run() takes it to mean that the hint stays as it is.
    if (frame < 0) {
        hint->setVisible(false);
        return;
    }
    hint->setVisible(true);
    hint->gotoAndStop(frame);
    // The lookup comes after the frame change so that it searches the hint frame now shown.
    // Starting at 2 replays the inner animation even if the same hint was already up.
    if (auto* animation = hint->find<MovieClip>("mc"))
        animation->gotoAndPlay(2);
}

void bindBoardTargets() {
    Library& library = runtime().library();
    // The factory keeps a reference to the static table, while the BoardTarget constructor takes
    // its vector by value, so each clip owns its own copy.
    for (const auto& [name, table] : scripts())
        library.bind(name, [&table = table] { return std::make_shared<BoardTarget>(table); });
}

} // namespace brimlo
