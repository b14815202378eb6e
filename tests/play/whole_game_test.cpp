// The whole game, from the first start to Replay, played with the finger alone against the local site on
// every kind of device, leaving a picture of every screen it passes in screens/ beside the test program.
#include "ads/ad_mob.h"
#include "host/stand_in_advert_sdk.h"
#include "privacy/ctrl_eu.h"
#include "runtime/display/shape.h"
#include "shell/leave_ui.h"
#include "shell/step_driver.h"
#include "steps/race_steps.h"
#include "steps/tube_repair_step.h"
#include "support/device_game_run.h"
#include "support/running_site.h"
#include "timeline/main_timeline.h"
#include "timeline/tool_board.h"
#include "webgame/effects/fade_screen_help.h"
#include "webgame/state/data_vo.h"

#include <gmock/gmock.h>

#include <cmath>
#include <deque>
#include <iomanip>
#include <sstream>

namespace brimlo {
namespace {

using testing::IsEmpty;

/// The age that the child types on the consent popup's keypad.
constexpr std::string_view CHILD_AGE = "7";
/// A child waits a moment for a button that pops in before tapping it.
constexpr int POP_IN_FRAMES = Stage::FRAME_RATE / 2;
// Ceilings for the loops below, which end early once their goal is on the screen. They turn a step
// that never finishes into a failed assertion instead of an endless test.
constexpr int LONGEST_SCRUB = 40 * Stage::FRAME_RATE;
// Counted in whole strokes, down and up, not in frames.
constexpr int MOST_PUMP_STROKES = 14;
constexpr int LONGEST_RIDE = 60 * Stage::FRAME_RATE;
// Counts passes of playBoard's loop. A pass that uses a tool runs several frames, so a board may
// take longer than these frames alone.
constexpr int LONGEST_BOARD = 120 * Stage::FRAME_RATE;
/// How long the house interstitial takes to slide in, and the leave dialog's banner to fill.
constexpr int SETTLING_FRAMES = 2 * Stage::FRAME_RATE;
/// The white flash of a change of step has faded after these.
constexpr int FLASH_FRAMES = FadeScreenHelp::FADE_TIME.count() * Stage::FRAME_RATE / 1000 + 1;

// Serves the pictures' file names and the names of the test's instances, so a name may hold only
// letters, digits and underscores. Desktop leaves the switch for the last return, which also gives
// a value outside the cases a name.
std::string deviceName(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::Android:
        return "android";
    case DeviceKind::Ios:
        return "ios";
    case DeviceKind::Desktop:
        break;
    }
    return "desktop";
}

// Follows the Linux link to the running program, so the pictures land beside it whatever the
// working directory is.
std::filesystem::path screensFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "screens";
}

// One walk on one kind of device. Googletest builds a fresh fixture for each parameter, so the
// site, the game and both counters start anew and nothing carries over between devices.
struct WholeGame : testing::TestWithParam<DeviceKind> {
    // A folder that is already there is no error, so the run for each device can ask for it.
    WholeGame() { std::filesystem::create_directories(screensFolder()); }

    // Looking at the screen, as the child does.
    MovieClip& main() { return *game.main(); }
    // A path that leads nowhere counts as not shown, so this can be polled before the object
    // exists.
    bool shown(const std::string& path) {
        const DisplayObject* object = main().find(path);
        return object && object->shown();
    }
    Point originOf(const std::string& path) { return main().child(path).localToGlobal(); }
    // The middle of the box on the stage: a box at x 100 and 40 wide gives 120. Nothing checks
    // that a finger can touch that point; reachOf does.
    Point centreOf(const std::string& path) {
        const Rect box = main().child(path).stageBounds();
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    // Googletest's fatal assertions need a void function, so an unreachable object is only a
    // non-fatal failure here. The caller goes on with the point 0,0, and the walk stops at the
    // next fatal assertion that fails.
    Point reachOf(const std::string& path) {
        const auto point = game.reach(main().child(path));
        EXPECT_TRUE(point) << path << " cannot be reached";
        return point.value_or(Point{});
    }
    bool nextShown() { return shown("btnNext"); }

    // The finger.
    void tapOn(const std::string& path) { game.tapOn(main().child(path)); }
    // The frames after the tap let the game answer before the caller looks at the screen again.
    // Taps that start something longer ask for more of them.
    void tapAt(Point point, int frames = 1) {
        game.tap(point);
        game.frames(frames);
    }
    // The finger stays still for the whole time, and one more frame follows so that the game sees
    // it lifted.
    void hold(Point at, int frames) {
        game.down(at);
        game.frames(frames);
        game.up(at);
        game.frame();
    }
    /// From `from` to `to` in ten moves, a frame each, and let go there.
    void drag(Point from, Point to) {
        // Each point is worked out from the start, so no error adds up and the tenth move lands
        // exactly on `to`: from x 0 to x 200 it passes 20, 40 and so on. Code that looks at the
        // finger once a frame therefore sees the whole path.
        constexpr int MOVES = 10;
        game.down(from);
        for (int move = 1; move <= MOVES; ++move) {
            game.move(from + Point{(to.x - from.x) * move / MOVES, (to.y - from.y) * move / MOVES});
            game.frame();
        }
        game.up(to);
        game.frame();
    }
    // Does not check that the button is showing. Where that has to be certain, the caller asserts
    // it first.
    void tapNext(const std::string& button = "btnNext") {
        game.frames(POP_IN_FRAMES);
        tapOn(button);
    }

    // The pictures.
    void snap(const std::string& screen) {
        // The first picture on Android is android-01-consent.png. The number counts up over the
        // walk and is padded to two digits, so the files sort in the order of play. The width
        // holds for one output only, which is why it stands right before the number.
        std::ostringstream name;
        name << deviceName(GetParam()) << '-' << std::setw(2) << std::setfill('0') << ++m_shots << '-'
             << screen << ".png";
        game.shoot(screensFolder() / name.str());
    }

    // What lies over the game for a while: the phone's adverts, their loading message and their cover.
    bool covered() {
        // Where the game has no AdMobAsV3 the cast gives null and there is no cover to ask about.
        // The cover object may exist without being displayed, so it counts only while it has a
        // parent.
        const Stage& stage = game.runtime.stage();
        auto* adverts = dynamic_cast<AdMobAsV3*>(game.root().adMob());
        const Shape* cover = adverts ? adverts->interstitials().transitionRec() : nullptr;
        return stage.find("loadingMessageAd") || stage.find(StandInAdvertSdk::ADVERT) ||
               (cover && cover->parent());
    }
    /// Closes a test advert that has come, as soon as it can be closed.
    void closeAnAdvert() {
        // Called once a frame while waiting, so it must do nothing until the close button can be
        // reached. Comparing with the number of shows allows one close for each advert: after the
        // first show and the first tap, 1 < 1 is false, and an advert still on the stage for a
        // frame or two is not tapped or counted again.
        auto* advert = game.runtime.stage().find<Sprite>(StandInAdvertSdk::ADVERT);
        const auto close = advert ? game.reach(advert->child("btnClose")) : std::nullopt;
        if (close && m_advertsClosed < game.phone.adverts.shows) {
            snap("test-advert");
            ++m_advertsClosed;
            game.tap(*close);
        }
    }
    /// Waits for what covers the game to go.
    void waitUncovered() {
        // The advert is closed inside the condition because it would otherwise keep the game
        // covered until the wait gives up.
        ASSERT_TRUE(game.frameUntil([this] {
            closeAnAdvert();
            return !covered();
        }));
    }
    /// The main timeline has come to `frame`, and the child sees it.
    void arrive(MainTimeline::Frame frame, const std::string& name) {
        // Waits for the timeline itself first; what the child can see is settled afterwards.
        ASSERT_TRUE(game.frameUntil([&] {
            closeAnAdvert(); // the one after Play keeps the title on the screen
            return game.screen() == frame;
        })) << name
            << ", at " << game.screen();
        // The frame can be reached while an advert or its cover still lies over it, so the picture
        // waits for that to go and then for the flash to fade. A fatal failure in a helper returns
        // from that helper only, and this macro passes it on to the caller.
        ASSERT_NO_FATAL_FAILURE(waitUncovered());
        game.frames(FLASH_FRAMES);
        snap(name);
    }

    // The screens, in the order in which the child meets them.
    void answerTheConsentPopup() {
        // The popup is asked for its button only once there is a popup; the order of the two tests
        // keeps a null from being followed.
        ASSERT_TRUE(game.frameUntil([] { return CtrlEU::INS() && CtrlEU::INS()->core().element("btn_ok"); }));
        game.frames(POP_IN_FRAMES);
        snap("consent");
        auto& pad = dynamic_cast<Sprite&>(*consentElement("agebtns9_age"));
        // Each digit of the age is its own key: "7" taps mc.b7, and an age of two digits would tap
        // two keys in turn.
        for (const char digit : CHILD_AGE)
            game.tapOn(pad.child("mc.b" + std::string(1, digit)));
        game.tapOn(*consentElement("btn_ok"));
    }
    // Casts from the popup's own element type to the display object that a finger can tap. The
    // result is null if the element is not one.
    DisplayObject* consentElement(std::string_view name) {
        return dynamic_cast<DisplayObject*>(CtrlEU::INS()->core().element(name));
    }

    void playFromTheTitle() {
        // The main timeline is used only after the root has come to its game frame. The intro clip
        // then has to play to its last frame before the title is awaited.
        ASSERT_TRUE(game.frameUntil([this] { return game.root().currentFrame() == GameMain::GAME_FRAME; }));
        auto& intro = main().child<MovieClip>("stepMC");
        ASSERT_TRUE(game.frameUntil([&] { return intro.currentFrame() == intro.totalFrames(); }));
        // The tap below looks stepMC up again by its path instead of using `intro`, which belongs
        // to the screen before.
        ASSERT_NO_FATAL_FAILURE(arrive(MainTimeline::TITLE, "title"));
        tapOn("stepMC.btnPlay");
    }

    void chooseTheCharacter() {
        ASSERT_NO_FATAL_FAILURE(arrive(MainTimeline::CHARACTER, "character"));
        tapOn("char1");
    }

    // Tapping a bicycle is enough here, with no Next to press; wash() then waits for the sponge.
    void chooseTheBicycle() {
        ASSERT_NO_FATAL_FAILURE(arrive(MainTimeline::BIKE_CHOICE, "bicycles"));
        tapOn("slectmc.stepMC.p1");
    }

    /// Zigzags over the bicycle with the finger down, as a child scrubs, until Next shows.
    void scrubUntilNext() {
        const Rect bike = main().child("pet").stageBounds();
        // Swings between 5% and 95% of the width and between 10% and 90% of the height. The two
        // speeds differ, so the path wanders over the area instead of going back and forth along
        // one line. Dividing by the frame rate keeps the speed the same in seconds.
        const auto at = [&](int frame) {
            const double time = double(frame) / Stage::FRAME_RATE;
            return Point{bike.x + bike.width * (0.5 + 0.45 * std::sin(time * 2.1)),
                         bike.y + bike.height * (0.5 + 0.4 * std::sin(time * 3.7))};
        };
        // The finger lands near the left edge and jumps to the middle with the first move, where
        // both sines are zero.
        game.down({bike.x + 40, bike.y + bike.height / 2});
        int frame = 0;
        for (; frame < LONGEST_SCRUB && !nextShown(); ++frame) {
            game.move(at(frame));
            game.frame();
        }
        game.up(at(frame));
        game.frame();
        // The loop ends on success or on its limit, and this tells the two apart.
        ASSERT_TRUE(nextShown());
    }

    // The three screens are worked in the same way, and their order here has to be the order in
    // which the game shows them.
    void wash() {
        const std::vector<std::pair<MainTimeline::Frame, std::string>> screens{
            {MainTimeline::SPONGE, "sponge"},
            {MainTimeline::SHOWER, "shower"},
            {MainTimeline::TOWEL, "towel"}};
        for (const auto& [frame, name] : screens) {
            ASSERT_NO_FATAL_FAILURE(arrive(frame, name));
            scrubUntilNext();
            tapNext();
        }
    }

    void pullTheTubeOut() {
        ASSERT_NO_FATAL_FAILURE(arrive(MainTimeline::WRENCH, "wrench"));
        // The tool's clip has to run to its end under the finger. Its own length is used, with
        // five frames to spare, so a longer clip lengthens the hold too.
        hold(originOf("bowl"), main().child<MovieClip>("toolMovie").totalFrames() + 5);
        ASSERT_TRUE(nextShown());
        tapNext();
    }

    /// The five scenes, each a close-up of its own: snip the nail, sand, glue, spread, press the patch on.
    void repairTheTube() {
        ASSERT_NO_FATAL_FAILURE(arrive(MainTimeline::REPAIR, "repair"));
        // The cast throws if another step is running, so the scene may be asked for only between
        // arriving here and tapping Next.
        const auto scene = [this] {
            return dynamic_cast<GameStep6&>(*game.root().driver().gameStep()).scene();
        };
        // Makes a condition for one scene number. The number is captured by value because the
        // condition outlives the call that made it.
        const auto reaches = [&](int next) { return [&, next] { return scene() == next; }; };
        const Point nail = originOf("stepMC.indexMC");
        game.move(nail);
        tapAt(nail);
        ASSERT_TRUE(game.frameUntil(reaches(2)));
        // Read once the second scene is up, then used as the working point for all the scenes that
        // follow.
        const Point spot = originOf("stepMC.bowl");
        rubUntil(spot, 40, reaches(3));
        // This scene needs no rubbing: the finger rests on the spot until the next scene begins,
        // and is lifted only then.
        game.down(spot);
        ASSERT_TRUE(game.frameUntil(reaches(4)));
        game.up(spot);
        rubUntil(spot, 25, reaches(5));
        drag(originOf("stepMC.a"), spot);
        // No scene follows the last one, so Next is the sign that the patch is on.
        rubUntil(spot, 30, [this] { return nextShown(); });
        tapNext();
    }
    /// Circles round `centre` with the finger down, a step a frame, until `done`.
    template <class Done>
    void rubUntil(Point centre, double radius, Done done) {
        // A step of 0.7 radians is about 40 degrees, so a circle takes some nine frames, and at
        // radius 40 the finger moves about 27 a frame. `done` is asked again after the finger is
        // lifted, so it has to be a condition that stays true.
        game.down(centre + Point{radius, 0});
        for (int frame = 0; frame < LONGEST_SCRUB && !done(); ++frame) {
            const double angle = frame * 0.7;
            game.move(centre + Point{radius * std::cos(angle), radius * std::sin(angle)});
            game.frame();
        }
        game.up(centre);
        game.frame();
        ASSERT_TRUE(done());
    }

    void pumpTheTyre() {
        ASSERT_NO_FATAL_FAILURE(arrive(MainTimeline::PUMP, "pump"));
        for (int stroke = 0; stroke < MOST_PUMP_STROKES && !nextShown(); ++stroke) {
            // The handle has moved since the last stroke, so its place is looked up afresh before
            // each push and each pull.
            const Point top = reachOf("pumpContainer.pump.hands");
            game.down(top);
            // Seventeen moves, a frame each, take the handle 160 down in steps of 10.
            for (int y = 0; y <= 160; y += 10) {
                game.move(top + Point{0, double(y)});
                game.frame();
            }
            game.up(top + Point{0, 160});
            game.frame();
            // Back up for the next push.
            const Point bottom = reachOf("pumpContainer.pump.hands");
            // The pull is 40 longer than the push.
            drag(bottom, bottom - Point{0, 200});
        }
        ASSERT_TRUE(nextShown());
        tapNext();
    }

    void changeTheWheels() {
        ASSERT_NO_FATAL_FAILURE(arrive(MainTimeline::WHEEL, "wheels"));
        // As with the wrench, the hold lasts as long as the tool's clip and five frames more.
        hold(originOf("bowl1"), main().child<MovieClip>("wheelTool").totalFrames() + 5);
        drag(reachOf("oldWheel"), centreOf("bowl2"));
        // Waits until the new wheel can be touched, not merely until it exists, since the tap
        // follows at once.
        ASSERT_TRUE(game.frameUntil(
            [this] { return game.reach(main().child("wheelPanel.wheelPanel.p2")).has_value(); }));
        tapOn("wheelPanel.wheelPanel.p2");
        // This screen has a Next button of its own name, so nextShown() says nothing about it.
        tapNext("btnNextsmall");
    }

    /// Steers with the two controls to the free lane nearest ahead, seeing it half a second late.
    void ride() {
        ASSERT_NO_FATAL_FAILURE(arrive(MainTimeline::RACE, "race"));
        constexpr int LATE_FRAMES = Stage::FRAME_RATE / 2;
        // The queue starts full of the present height, so the child rides straight on for the
        // first half second. Each frame adds the newest aim and takes the oldest, which keeps the
        // length and so the delay constant.
        std::deque<double> aims(LATE_FRAMES, ground());
        int held = 0;
        // Up is -1, down is 1 and 0 is no finger. Only a change sends anything, and the old
        // control is let go before the new one is pressed, so one finger does it all.
        const auto press = [&](int direction) {
            if (direction == held)
                return;
            if (held != 0)
                game.up(originOf(held < 0 ? "up_ctrl" : "down_ctrl"));
            if (direction != 0)
                game.down(originOf(direction < 0 ? "up_ctrl" : "down_ctrl"));
            held = direction;
        };
        for (int frame = 0; frame < LONGEST_RIDE && !nextShown(); ++frame) {
            aims.push_back(freeLane());
            const double off = aims.front() - ground();
            aims.pop_front();
            // Heights grow downward, so a negative difference means the lane is higher up. Within
            // half of UP_DOWN_GAP the finger is lifted; without that slack the bicycle would swing
            // about its aim.
            press(std::abs(off) <= GameStep10::UP_DOWN_GAP / 2 ? 0 : off < 0 ? -1 : 1);
            game.frame();
            if (shown("showMC"))
                press(0); // the child lets go while the ride starts again
        }
        // Lets go before Next is tapped, whichever way the loop ended.
        press(0);
        ASSERT_TRUE(nextShown());
        tapNext();
    }
    /// Where the tyres touch the road, and how high their check points reach.
    static constexpr double GROUND = 540;
    static constexpr double TYRE_REACH = 66;
    // The obstacles' boxes are in stage coordinates, so this height is compared with them
    // directly.
    double ground() { return main().child("pet").y() + GROUND; }
    /// The ground height nearest the bicycle's that no obstacle ahead blocks.
    double freeLane() {
        // Clearance kept around an obstacle, and how far ahead one is noticed.
        constexpr double MARGIN = 8;
        constexpr double LOOK_AHEAD = 500;
        const GameStep10::Level& level = GameStep10::level(DataVo::instance().selectRace);
        const Rect bike = main().child("pet").stageBounds();
        // Spans of ground height that would hit something. A box from 500 to 560 blocks 492 to
        // 634: 8 above its top, and 66 + 8 below its bottom because the check points reach that
        // far up from the ground. An obstacle counts until the bicycle's right edge is past it.
        std::vector<std::pair<double, double>> blocked;
        for (const auto& child : main().child<Sprite>(level.road).children()) {
            const Rect box = child->stageBounds();
            // The bicycle rides left: what lies ahead is on its left.
            if (child->name().starts_with("a_") && box.right() >= bike.x - LOOK_AHEAD &&
                box.x <= bike.right() + MARGIN)
                blocked.emplace_back(box.y - MARGIN, box.bottom() + TYRE_REACH + MARGIN);
        }
        // The ends of a span are themselves free.
        const auto free = [&](double height) {
            return std::ranges::none_of(
                blocked, [&](auto span) { return height > span.first && height < span.second; });
        };
        const double now = ground();
        // Stays at the present height when that is free, and also when nothing is, in which case
        // the bicycle rides straight on.
        double best = now;
        // Tries the road from top to bottom in steps of 2, and not at all if the present height is
        // free. `best == now` means that nothing has been found yet. With 492 to 634 blocked and
        // the ground at 540, the lane near 492 wins, 48 away against 94. On a tie the higher one
        // stays.
        for (double height = level.top + GROUND; !free(now) && height <= level.bottom + GROUND; height += 2)
            if (free(height) && (best == now || std::abs(height - now) < std::abs(best - now)))
                best = height;
        return best;
    }

    void playTheToolBoards() {
        const std::vector<std::pair<MainTimeline::Frame, std::string>> boards{
            {MainTimeline::BOARD_1, "board-1"},
            {MainTimeline::BOARD_2, "board-2"},
            {MainTimeline::BOARD_3, "board-3"}};
        // The number goes up with the list, so the boards have to stay in this order.
        for (int number = 1; const auto& [frame, name] : boards) {
            ASSERT_NO_FATAL_FAILURE(arrive(frame, name));
            ASSERT_NO_FATAL_FAILURE(playBoard(number++));
        }
    }
    /// Does what the hand shows until the board's Next has been tapped.
    void playBoard(int number) {
        const std::string next = "btnNext" + std::to_string(number);
        for (int frame = 0; frame < LONGEST_BOARD; ++frame) {
            // Next is looked for before any tool, so nothing more is done on a finished board.
            if (shown(next))
                return tapOn(next);
            // Using a tool has already run frames, so only an idle pass has to run one itself.
            if (!useATool(number))
                game.frame();
        }
        FAIL() << "board " << number << " did not end";
    }
    /// One thing that the hand shows to do; false when there is nothing to do but wait.
    bool useATool(int board) {
        // The number of the current step, which also picks the item in the panel and the way the
        // tool is used. The tests below go from the most particular to the most general, and the
        // first that fits is the only one acted on.
        const int step = main().child<ToolBoard>("bgclip").nxtVar();
        // The hand on the bicycle means a plain tap only while no tool is out and the hand is not
        // at the panel as well.
        if (board == 2 && shown("bgclip.bike.hand_mc") && !shown("bgclip.obj") &&
            !shown("bgclip.panel.hand_mc")) {
            tapAt(centreOf("bgclip.bike"));
            return true;
        }
        // The points to hit lie either in the close-up itself or in a clip inside it, so both
        // paths are tried for each number.
        for (int point = 1; point <= 4; ++point)
            for (const std::string closeUp : {"bgclip.panel1.place11", "bgclip.panel1.place11.mc"})
                if (const std::string hit = closeUp + ".hit" + std::to_string(point); shown(hit)) {
                    tapAt(reachOf(hit));
                    return true;
                }
        if (shown("bgclip.panel1.br_mc.hand_mc")) {
            tapAt(centreOf("bgclip.panel1.br_mc"));
            return true;
        }
        // Has to come before the last case, which would put the same object on the bicycle or the
        // close-up instead of in the bin.
        if (shown("bgclip.dusbin.hand_mc") && shown("bgclip.obj")) {
            tapAt(centreOf("bgclip.dusbin"), 10);
            return true;
        }
        if (shown("bgclip.panel.hand_mc")) {
            tapAt(reachOf("bgclip.panel.item" + std::to_string(step)), 3);
            return true;
        }
        // Nothing is pointed at and no tool is out, so an animation is left to run.
        if (!shown("bgclip.obj"))
            return false;
        dropTheTool(board, step);
        return true;
    }
    /// The tool rides on the finger: onto the rust spots, a product place, the bicycle or the close-up.
    void dropTheTool(int board, int tool) {
        // These two tools are rubbed and not dropped. Each spot gets 60 moves, swinging 18 to
        // either side and 12 up and down at different speeds so that the strokes cross.
        if (board == 1 && (tool == 2 || tool == 4)) {
            for (int spot = 1; spot <= 3; ++spot) {
                const Point rust = originOf("bgclip.bike.dust" + std::to_string(spot));
                game.down(rust);
                for (int move = 0; move < 60; ++move) {
                    game.move(rust + Point{18 * std::sin(move * 1.3), 12 * std::cos(move * 1.7)});
                    game.frame();
                }
                game.up(rust);
                game.frame();
            }
        } else if (board == 1) {
            // The places are named by tool and number, such as place31 to place33 for tool 3. The
            // first one still on its first frame is tapped, and only that one; the next pass of
            // playBoard sees to the next.
            for (int place = 1; place <= 3; ++place) {
                const std::string path = "bgclip.bike.place" + std::to_string(tool) + std::to_string(place);
                if (main().child<MovieClip>(path).currentFrame() == 1) {
                    tapAt(originOf(path), Stage::FRAME_RATE);
                    break;
                }
            }
        } else if (board == 3 && tool == 1) {
            tapAt(centreOf("bgclip.bike"), Stage::FRAME_RATE);
        } else if (board == 3 && tool == 5) {
            tapAt(centreOf("bgclip.bike.place51"), Stage::FRAME_RATE);
        } else {
            // All of board 2, and the tools of board 3 not named above.
            tapAt(centreOf("bgclip.panel1.place11"), Stage::FRAME_RATE);
        }
    }

    void paint() {
        ASSERT_NO_FATAL_FAILURE(arrive(MainTimeline::PAINT, "paint"));
        // The slots may come up after the screen has arrived, so they are awaited before the first
        // tap.
        ASSERT_TRUE(game.frameUntil([this] { return shown("slotMc"); }));
        tapOn("slotMc.a1");
        tapOn("slotMc.overwriteMc.bsMc.noBtn");
        tapOn("color_mc.color_mc.s3");
        // One stroke of the brush across the bicycle.
        const Rect bike = main().child("pet").stageBounds();
        // With drag's ten moves, each covers 6% of the bicycle's width, at a little above half its
        // height.
        const double across = bike.y + bike.height * 0.45;
        drag({bike.x + bike.width * 0.2, across}, {bike.x + bike.width * 0.8, across});
        tapNext();
    }

    void dressUp() {
        ASSERT_NO_FATAL_FAILURE(arrive(MainTimeline::DRESS_UP, "dress-up"));
        tapOn("btn1");
        // A second for the panel to come in, then the usual moment before tapping what is on it.
        game.frames(Stage::FRAME_RATE + POP_IN_FRAMES);
        tapOn("panel1.pann.p1_4");
        game.frames(POP_IN_FRAMES);
        tapOn("btnShow");
    }

    void closeTheHouseInterstitial() {
        // arrive() cannot be used yet, as covered() does not know this interstitial and the
        // picture would show it in place of the screen.
        ASSERT_TRUE(game.frameUntil([this] { return game.screen() == MainTimeline::SHOW; }));
        Sprite* house = nullptr;
        ASSERT_TRUE(game.frameUntil([&] {
            house = game.runtime.stage().find<Sprite>("zentiqInterstitial");
            return house && game.reach(house->child("btnClose")).has_value();
        }));
        game.frames(SETTLING_FRAMES);
        snap("house-interstitial");
        game.tapOn(house->child("btnClose"));
        // Searched for by name because `house` may no longer exist once it has been closed.
        ASSERT_TRUE(game.frameUntil([this] { return !game.runtime.stage().find("zentiqInterstitial"); }));
    }

    void showOff() {
        ASSERT_NO_FATAL_FAILURE(closeTheHouseInterstitial());
        ASSERT_NO_FATAL_FAILURE(arrive(MainTimeline::SHOW, "show"));
        tapOn("btnMoreGame");
        Sprite* page = nullptr;
        // The page is searched for over the whole stage by its class. The search gives constant
        // objects, while tapping needs one that can be changed.
        ASSERT_TRUE(game.frameUntil([&] {
            const auto pages = findAll(game.runtime.stage(), "McMoreGamesAppSkin");
            page = pages.empty() ? nullptr : const_cast<Sprite*>(dynamic_cast<const Sprite*>(pages.front()));
            return page && page->shown() && game.reach(page->child("mcHead.btnClose")).has_value();
        }));
        game.frames(SETTLING_FRAMES);
        snap("more-games");
        game.tapOn(page->child("mcHead.btnClose"));
        // This page is hidden when closed, so the pointer can still be asked.
        ASSERT_TRUE(game.frameUntil([&] { return !page->shown(); }));
    }

    void thinkOfLeaving() {
        // Back is sent on every kind of device, the desktop included.
        game.runtime.keyInput(Key::Back);
        game.frames(SETTLING_FRAMES);
        LeaveUi& dialog = *game.root().leaveui();
        ASSERT_TRUE(dialog.child("leave_ui").shown());
        snap("leave-dialog");
        game.tapOn(dialog.child("leave_ui.leaveui_no"));
        // The dialog is off the stage as soon as No is tapped, with no frame run in between.
        ASSERT_FALSE(dialog.stage());
    }

    // Waits for the timeline alone: no picture is taken and no advert is closed on the way.
    void replay() {
        tapOn("btnReplay");
        ASSERT_TRUE(game.frameUntil([this] { return game.screen() == MainTimeline::TITLE; }));
    }

    // Declared before the game, which needs its address, and so destroyed after it: the site
    // answers for as long as the game lives.
    RunningSite site;
    DeviceGameRun game{GetParam(), site.address()};

    // Also the guard in closeAnAdvert(), so it may never run ahead of the number of shows.
    int m_advertsClosed = 0;

private:
    int m_shots = 0;
};

TEST_P(WholeGame, IsPlayedFromTheFirstStartToReplayWithTheFingerAlone) {
    using Play = void (WholeGame::*)();
    // The parts depend on each other: each starts on the screen that the one before it led to, and
    // none can be run alone or moved.
    const std::vector<std::pair<std::string_view, Play>> walk{
        {"consent", &WholeGame::answerTheConsentPopup},
        {"title", &WholeGame::playFromTheTitle},
        {"character", &WholeGame::chooseTheCharacter},
        {"bicycle", &WholeGame::chooseTheBicycle},
        {"wash", &WholeGame::wash},
        {"wrench", &WholeGame::pullTheTubeOut},
        {"repair", &WholeGame::repairTheTube},
        {"pump", &WholeGame::pumpTheTyre},
        {"wheels", &WholeGame::changeTheWheels},
        {"race", &WholeGame::ride},
        {"tool boards", &WholeGame::playTheToolBoards},
        {"paint", &WholeGame::paint},
        {"dress-up", &WholeGame::dressUp},
        {"show", &WholeGame::showOff},
        {"leave dialog", &WholeGame::thinkOfLeaving},
        {"replay", &WholeGame::replay},
    };
    for (const auto& [part, play] : walk) {
        (this->*play)();
        // A failed fatal assertion leaves only its own function, so the walk has to be stopped
        // here, or each later part would wait in vain for its screen.
        ASSERT_FALSE(HasFatalFailure()) << "the walk stopped at the " << part;
    }

    EXPECT_THAT(game.log.errors, IsEmpty());
    // The desktop has no phone adverts. On the phones at least one has to have come, or the
    // equality would also hold for none at all.
    if (GetParam() == DeviceKind::Desktop) {
        EXPECT_EQ(m_advertsClosed, 0);
    } else {
        EXPECT_GT(game.phone.adverts.shows, 0);
        EXPECT_EQ(m_advertsClosed, game.phone.adverts.shows) << "every test advert was closed";
    }
}

// The last argument names each instance after its device, so a single device can be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P(EveryDevice, WholeGame,
                         testing::Values(DeviceKind::Desktop, DeviceKind::Android, DeviceKind::Ios),
                         [](const auto& device) { return deviceName(device.param); });

} // namespace
} // namespace brimlo
