/*
 * Plays the whole game from the title screen by taps, keys, bus events and changes between
 * foreground and background. Bus events move the step driver, whose step number is one less than
 * the screen number the tests read. The resume dialog, the cross-promotion events and the keys all
 * act on the same background music, so many tests follow one chain of events and check after each
 * link whether the music is on. The dialogs stand directly on the stage, beside the root, and are
 * reached by their child index.
 */
#include "app/drive/inspection.h"
#include "crosspromotion/zen_tiq.h"
#include "privacy/btn_config.h"
#include "runtime/services/mixer.h"
#include "shell/leave_ui.h"
#include "shell/no_network.h"
#include "shell/step_driver.h"
#include "support/game_run.h"
#include "timeline/main_timeline.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/sound/music_controller.h"
#include "webgame/sound/music_name_defined.h"

#include <gmock/gmock.h>

#include <set>

namespace brimlo {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Each test starts on the finished title screen. The destructor makes any logged error fail the
// test, and it can still read the log because the GameRun base is destroyed after its body.
struct GameFlowTest : testing::Test, GameRun {
    GameFlowTest() { reachTitle(); }
    ~GameFlowTest() override { EXPECT_THAT(log.errors, IsEmpty()); }

    StepDriver& driver() { return root().driver(); }
    // Without a data type the driver goes one step on, whatever the data holds.
    void send(std::string_view type, std::any data = {}, std::optional<std::string> dataType = {}) {
        API::eventListener().send(type, std::move(data), std::move(dataType));
    }
    /// What the document holds, white flashes of step changes included.
    int rootChildren() { return root().numChildren(); }
    /// Waits for the Next button to pop in, and taps it.
    void tapNext() {
        tick(Stage::FRAME_RATE / 2);
        tapOn("root.main.btnNext");
    }
    bool musicOn() { return MusicController::getInstance().backgroundChannel().has_value(); }
    // Stricter than musicOn(): a background channel can exist at volume zero, and then the music
    // is on but not heard.
    bool musicHeard() {
        const auto channel = MusicController::getInstance().backgroundChannel();
        return channel && runtime.mixer().volume(*channel) > 0;
    }
};

TEST_F(GameFlowTest, PlayThenACharacterLeadsToTheBicycleChoiceAndBackReturns) {
    // Empties the record of sounds played so far, so that the pop found below comes from this tap.
    audio.takePlayed();
    tapOn("root.main.stepMC.btnPlay");
    EXPECT_EQ(screen(), 2);
    EXPECT_THAT(audio.takePlayed(), Contains("pop"));

    // The character answers the press itself: the screen has changed before the release, which
    // comes at another place.
    down(pressPoint(runtime.stage(), main().child("char2")).value());
    EXPECT_EQ(screen(), 3);
    EXPECT_EQ(root().choosemodel, 2);
    up({0, 0});

    tapOn("root.main.backBtn");
    EXPECT_EQ(screen(), 2);
    EXPECT_EQ(driver().currentStep(), 1);
}

TEST_F(GameFlowTest, PlayDoesNothingBeforeTheIntroHasEnded) {
    // The fixture already stands on step 0 and a jump to the current step changes nothing, so the
    // test must leave the title before it can enter it afresh.
    send(GameType::SKIP, 1);
    send(GameType::SKIP, 0); // the title again, its intro from the start
    ASSERT_EQ(screen(), 1);
    auto& intro = main().child<MovieClip>("stepMC");
    ASSERT_LT(intro.currentFrame(), intro.totalFrames());
    int taps = 0;
    while (intro.currentFrame() < intro.totalFrames()) {
        // Wherever Play is on its way in.
        if (const auto play = pressPoint(runtime.stage(), intro.child("btnPlay"))) {
            tap(*play);
            ++taps;
            ASSERT_EQ(screen(), 1) << "Play answered on frame " << intro.currentFrame() << " of the intro";
        }
        tick();
    }
    // Without this the loop could pass with no tap at all, if the button were never within reach.
    EXPECT_GT(taps, 0) << "Play could be reached during the intro";
    tick();
    tapOn("root.main.stepMC.btnPlay");
    EXPECT_EQ(screen(), 2) << "after the intro the same tap plays";
}

TEST_F(GameFlowTest, TheTitleEnteredAgainPlaysItsIntroAgainAndPlayWorksOnlyAfterIt) {
    // Taken while the button is at rest. During the replayed intro the same point is tapped
    // whether or not the button has arrived there.
    const Point play = pressPoint(runtime.stage(), main().child("stepMC.btnPlay")).value();
    // Home from the title itself: the main clip already shows the title's frame.
    send(GameType::NEXT_GAME, 0, "stay");
    ASSERT_EQ(screen(), 1);
    auto& intro = main().child<MovieClip>("stepMC");
    EXPECT_LT(intro.currentFrame(), intro.totalFrames()) << "the intro plays again";
    // One second is not enough to end the intro, so this tap must still go unanswered.
    tick(Stage::FRAME_RATE);
    tap(play);
    EXPECT_EQ(screen(), 1);
    ASSERT_TRUE(tickUntil([&] { return intro.currentFrame() == intro.totalFrames(); }));
    tapOn("root.main.stepMC.btnPlay");
    EXPECT_EQ(screen(), 2);
}

TEST_F(GameFlowTest, TheDriverMovesByItsDataTypes) {
    // A move from step `from` by one event, and the step it must end on.
    struct Case {
        int from;
        std::any data;
        std::optional<std::string> dataType;
        int to;
    };
    // "add" and "remove" count from the current step, as in 2 - 1 = 1 and 5 - 2 = 3, while "stay"
    // goes to the step given. With no type or an unknown one the driver moves one on, so 4 with
    // data 7 still gives 5. A fraction is cut off: 2.9 adds 2.
    const std::vector<Case> cases{{2, -1, "add", 1},       {5, 0, "stay", 0},  {5, 2, "remove", 3},
                                  {4, 1, std::nullopt, 5}, {4, 7, "other", 5}, {3, 2.9, "add", 5}};
    for (const Case& move : cases) {
        // Puts the driver on a known step first, so that no case depends on where the last one
        // ended.
        send(GameType::SKIP, move.from);
        send(GameType::NEXT_GAME, move.data, move.dataType);
        EXPECT_EQ(driver().currentStep(), move.to) << move.from;
        EXPECT_EQ(screen(), move.to + 1);
    }
}

TEST_F(GameFlowTest, AJumpToTheCurrentStepChangesNothing) {
    send(GameType::SKIP, 4);
    tick(Stage::FRAME_RATE);
    const int settled = rootChildren();
    send(GameType::SKIP, 5);
    // A real change adds one child for its flash. This shows that the equal count at the end of
    // the test means no new flash.
    ASSERT_EQ(rootChildren(), settled + 1);
    tick(Stage::FRAME_RATE);
    IGameStep* step = driver().gameStep();
    send(GameType::SKIP, 5);
    EXPECT_EQ(driver().gameStep(), step);
    EXPECT_EQ(rootChildren(), settled);
}

// The ad counter rises by one with each Next. Between the two checks there are also a jump back
// and two taps in the slot, so a total of 2 shows that none of these count.
TEST_F(GameFlowTest, NextSendsOneMidStepLoadAndOneStepChange) {
    constexpr int PAINT_STEP = 15;
    send(GameType::SKIP, PAINT_STEP);
    tick(Stage::FRAME_RATE / 2);
    // A choice in the slot and the "no" that follows it come before Next can be tapped.
    tapOn("root.main.slotMc.a1");
    tapOn("root.main.slotMc.overwriteMc.bsMc.noBtn");
    tapNext();
    EXPECT_EQ(driver().currentStep(), PAINT_STEP + 1);
    EXPECT_EQ(driver().showAdCounter(), 1);
    send(GameType::SKIP, PAINT_STEP);
    tick(Stage::FRAME_RATE / 2);
    tapOn("root.main.slotMc.a2");
    tapOn("root.main.slotMc.overwriteMc.bsMc.noBtn");
    tapNext();
    EXPECT_EQ(driver().showAdCounter(), 2);
}

TEST_F(GameFlowTest, TheResumeDialogSilencesTheGameUntilTapped) {
    ASSERT_TRUE(musicOn());
    runtime.setActive(false);
    // Coming back does not close the dialog or start the music. Both wait for the tap.
    runtime.setActive(true);
    LeaveUi& dialog = *root().leaveui();
    ASSERT_TRUE(dialog.resumeOn());
    EXPECT_FALSE(musicOn());
    tick(Stage::FRAME_RATE);
    EXPECT_TRUE(dialog.resumeOn());

    // The index is looked up at the moment of the tap, since it depends on what else stands on the
    // stage.
    tapOn("#" + std::to_string(runtime.stage().childIndex(dialog)) + ".resume_ui");
    EXPECT_FALSE(dialog.resumeOn());
    EXPECT_FALSE(dialog.stage());
    EXPECT_TRUE(musicOn());
}

TEST_F(GameFlowTest, TheResumeDialogCoversMostOfTheStageInTheMiddle) {
    runtime.setActive(false);
    LeaveUi& dialog = *root().leaveui();
    ASSERT_TRUE(dialog.resumeOn());
    // 95 % of 1280 wide, and as high as the 800 x 480 drawing at that width, whole pixels.
    EXPECT_EQ(dialog.uiWidth(), 1216);
    EXPECT_EQ(dialog.uiHeight(), 729);
    // Centred: (1280 - 1216) / 2 = 32. The top edge keeps its half pixel, as 19.5 is (768 - 729) /
    // 2.
    EXPECT_DOUBLE_EQ(dialog.x(), 32);
    EXPECT_DOUBLE_EQ(dialog.y(), 19.5);
    for (const char* face : {"resume_ui", "leave_ui"}) {
        // Width and height are scaled apart. For the 800 x 480 drawing that is 1.52 across and
        // 1.51875 down, because the height lost its fraction.
        EXPECT_DOUBLE_EQ(dialog.child(face).scaleX(), 1216.0 / LeaveUi::REFERENCE_WIDTH) << face;
        EXPECT_DOUBLE_EQ(dialog.child(face).scaleY(), 729.0 / LeaveUi::REFERENCE_HEIGHT) << face;
    }
    runtime.setActive(true);
}

/// What the cross-promotion service tells the game.
void crossPromotionSays(std::string_view what) {
    ZenTiq::DISPACHER().dispatch(Event(what));
}

// A parent who follows a house advert to the store comes back to the game as they left it: no resume dialog
// for that trip, and the sound back on; the trip after is an ordinary one.
TEST_F(GameFlowTest, AfterACrossPromotionClickTheNextTripAwayShowsNoResumeDialogAndTheSoundComesBack) {
    // All three clicks run in one game, so each pass must end as it began, with the dialog closed
    // and the music on.
    for (const std::string_view click :
         {ZenTiq::MOREAPPS_CLICKED, ZenTiq::BANNER_CLICKED, ZenTiq::INTERSTITIAL_CLICKED}) {
        // A click silences the game at once and sets two flags. Going away uses up
        // `zentiqInterstitial`, which holds the dialog back, and coming back uses up
        // `ZenTiqOutClick`, which restores the sound.
        crossPromotionSays(click);
        EXPECT_FALSE(musicOn()) << click;
        EXPECT_TRUE(root().zentiqInterstitial);
        runtime.setActive(false);
        LeaveUi& dialog = *root().leaveui();
        EXPECT_FALSE(dialog.resumeOn()) << click;
        EXPECT_FALSE(root().zentiqInterstitial) << "for that one trip only";
        runtime.setActive(true);
        EXPECT_TRUE(musicOn()) << click;
        EXPECT_FALSE(root().ZenTiqOutClick);

        runtime.setActive(false);
        EXPECT_TRUE(dialog.resumeOn()) << "the next trip away is an ordinary one";
        EXPECT_FALSE(musicOn());
        runtime.setActive(true);
        tapOn("#" + std::to_string(runtime.stage().childIndex(dialog)) + ".resume_ui");
        ASSERT_TRUE(musicOn());
    }
}

TEST_F(GameFlowTest, TheMoreGamesListClosedBringsTheSoundBackOnlyAfterAClick) {
    crossPromotionSays(ZenTiq::MOREAPPS_DISMISSED);
    EXPECT_TRUE(musicOn());
    // With the music switched off, a channel alone proves nothing, so the volume is checked from
    // here on.
    MusicController::getInstance().setIsRunning(false); // the child had switched the music off
    crossPromotionSays(ZenTiq::MOREAPPS_DISMISSED);
    EXPECT_FALSE(musicHeard()) << "closing the list without a click leaves the sound as it was";
    MusicController::getInstance().setIsRunning(true);
    ASSERT_TRUE(musicHeard());

    crossPromotionSays(ZenTiq::MOREAPPS_CLICKED);
    EXPECT_FALSE(musicOn());
    // After a click, closing the list does the work of the return: it restores the sound and
    // clears `ZenTiqOutClick`. The other flag stays set for the trip below.
    crossPromotionSays(ZenTiq::MOREAPPS_DISMISSED);
    EXPECT_TRUE(musicOn());
    EXPECT_FALSE(root().ZenTiqOutClick);
    // The click still keeps the resume dialog away for one trip, and the activation it armed finds the
    // sound already back.
    runtime.setActive(false);
    EXPECT_FALSE(root().leaveui()->resumeOn());
    runtime.setActive(true);
    EXPECT_TRUE(musicHeard());
}

TEST_F(GameFlowTest, AHouseInterstitialKeepsTheResumeDialogAwayUntilItIsDismissed) {
    crossPromotionSays(ZenTiq::INTERSTITIAL_DISPLAYED);
    EXPECT_TRUE(musicOn()) << "showing it does not silence the game";
    crossPromotionSays(ZenTiq::INTERSTITIAL_DISMISSED);
    // Dismissal clears the flag without a trip away, so the next trip is an ordinary one.
    EXPECT_FALSE(root().zentiqInterstitial);
    runtime.setActive(false);
    EXPECT_TRUE(root().leaveui()->resumeOn()) << "a dismissed interstitial no longer keeps it away";
    runtime.setActive(true);
}

TEST_F(GameFlowTest, TheSoundStaysOffOnReturnWhileTheResumeDialogIsUp) {
    runtime.setActive(false);
    runtime.setActive(true);
    LeaveUi& dialog = *root().leaveui();
    ASSERT_TRUE(dialog.resumeOn());
    // The click comes while the dialog is already up. The return then uses up the click's flag but
    // leaves the music off, so that the tap on the dialog is what brings it back.
    crossPromotionSays(ZenTiq::INTERSTITIAL_CLICKED);
    runtime.setActive(false);
    runtime.setActive(true);
    EXPECT_FALSE(musicOn()) << "the dialog still waits for a tap";
    EXPECT_FALSE(root().ZenTiqOutClick);
    tapOn("#" + std::to_string(runtime.stage().childIndex(dialog)) + ".resume_ui");
    EXPECT_TRUE(musicOn());
}

// The settings gear belongs to the title screen: it goes with the title's frame, and a title shown again
// brings one gear, not a second one over the first.
TEST_F(GameFlowTest, TheSettingsGearLeavesWithTheTitleAndComesBackAlone) {
    const auto gears = [this] { return findAll(runtime.stage(), BtnConfig::LIBRARY_NAME).size(); };
    ASSERT_EQ(gears(), 1U);
    const DisplayObject* holder = findAll(runtime.stage(), BtnConfig::LIBRARY_NAME).front()->parent();
    EXPECT_EQ(holder->parent(), &main()) << "the gear's holder stands on the screen itself";
    // Later children are drawn over earlier ones, so the last child is the topmost.
    EXPECT_EQ(main().children().back().get(), holder) << "above everything else on the screen";

    send(GameType::NEXT_GAME);
    // Gives the screen change two frames to take effect before the gears are counted.
    tick(2);
    EXPECT_EQ(screen(), 2);
    EXPECT_EQ(gears(), 0U) << "no gear over the play screens";
    send(GameType::NEXT_GAME, 0, "stay");
    tick(2);
    EXPECT_EQ(gears(), 1U);
}

TEST(GameMainTest, RandomNumbersCoverTheirRangeWithBothEnds) {
    TestRun run;
    std::set<int> small;
    std::set<int> wide;
    for (int draw = 0; draw < 400; ++draw) {
        small.insert(GameMain::randomNumber());
        // Four hundred draws make a miss practically impossible: for even odds, one of six values
        // stays out with a chance of about (5/6)^400, far below one in a billion.
        wide.insert(GameMain::randomNumber(-2, 3));
    }
    EXPECT_THAT(small, testing::ElementsAre(0, 1));
    EXPECT_THAT(wide, testing::ElementsAre(-2, -1, 0, 1, 2, 3));
}

// The pet's sound comes again 10 to 30 seconds after each playing; a second start replaces the first
// chain, so that the playings never crowd together.
TEST_F(GameFlowTest, ThePetSoundComesAgainEveryTenToThirtySecondsInOneChain) {
    int heard = 0;
    // takePlayed() hands over the sounds and forgets them, so the count is added up here. Each
    // call returns the total since the start.
    const auto playings = [&] {
        heard += int(std::ranges::count(audio.takePlayed(), std::string(MusicNameDefined::PET_SOUND)));
        return heard;
    };
    root().setCatMusic();
    root().setCatMusic();
    // Each start plays the sound at once, before any tick.
    EXPECT_EQ(playings(), 2);
    std::vector<double> at;
    // 150 seconds with gaps of at most 30 must hold at least four more playings.
    for (int frame = 1; frame <= 150 * Stage::FRAME_RATE; ++frame) {
        const auto before = playings();
        tick();
        if (playings() > before)
            at.push_back(double(frame) / Stage::FRAME_RATE);
    }
    ASSERT_GE(at.size(), 4U);
    double last = 0;
    // The first gap is measured from the start itself, at time 0. A second chain still running
    // would show up as gaps under ten seconds. The tenth of a second allows for rounding to whole
    // frames.
    for (const double time : at) {
        EXPECT_GE(time - last, 10 - 0.1) << time;
        EXPECT_LE(time - last, 30 + 0.1) << time;
        last = time;
    }
}

TEST_F(GameFlowTest, BackOverTheResumeDialogThenNoBringsTheSoundBack) {
    runtime.setActive(false);
    runtime.setActive(true);
    // Back turns the waiting resume dialog into the leave dialog. The music stays off until No is
    // tapped.
    runtime.keyInput(Key::Back);
    LeaveUi& dialog = *root().leaveui();
    EXPECT_FALSE(dialog.resumeOn());
    EXPECT_FALSE(musicOn());
    tapOn("#" + std::to_string(runtime.stage().childIndex(dialog)) + ".leave_ui.leaveui_no");
    EXPECT_TRUE(musicOn());
}

TEST_F(GameFlowTest, AnOtherKeySilencesTheGame) {
    runtime.keyInput(Key::Search);
    // Search is let through without effect on the music, unlike the unnamed key below.
    EXPECT_TRUE(musicOn());
    runtime.keyInput(Key::Other);
    EXPECT_FALSE(musicOn());
}

TEST_F(GameFlowTest, MoreGamesOfflineShowsOneNoNetworkDialogThatCloses) {
    runtime.setNetworkReachable(false);
    send(GameType::MORE_GAME);
    // The second request while the dialog is up must not put another one over it.
    send(GameType::MORE_GAME);
    const auto dialogs = findAll(runtime.stage(), "NNetworkDialogMc");
    ASSERT_EQ(dialogs.size(), 1U);
    tapOn("#" + std::to_string(runtime.stage().childIndex(*dialogs[0])) + ".okBtn");
    EXPECT_TRUE(findAll(runtime.stage(), "NNetworkDialogMc").empty());
}

} // namespace
} // namespace brimlo

namespace brimlo {
namespace {

// The button sits on the root and not on a screen, so one path reaches it at each of these steps.
// Off and on again leaves the music as the next pass needs it.
TEST_F(GameFlowTest, TheSoundButtonSwitchesTheMusicOnEveryScreen) {
    for (int step : {0, 1, 3}) {
        send(GameType::SKIP, step);
        tapOn("root.btnMusic");
        EXPECT_FALSE(MusicController::getInstance().isRunning()) << step;
        tapOn("root.btnMusic");
        EXPECT_TRUE(musicOn()) << step;
    }
}

} // namespace
} // namespace brimlo
