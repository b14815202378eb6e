#include "shell/leave_ui.h"
#include "shell/no_network.h"
#include "shell/step_driver.h"
#include "support/game_run.h"
#include "timeline/main_timeline.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/sound/music_controller.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::Contains;
using testing::IsEmpty;

struct GameFlowTest : testing::Test, GameRun {
    GameFlowTest() { reachTitle(); }
    ~GameFlowTest() override { EXPECT_THAT(log.errors, IsEmpty()); }

    StepDriver& driver() { return root().driver(); }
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
};

TEST_F(GameFlowTest, PlayThenACharacterLeadsToTheBicycleChoiceAndBackReturns) {
    audio.takePlayed();
    tapOn("root.main.stepMC.btnPlay");
    EXPECT_EQ(screen(), 2);
    EXPECT_THAT(audio.takePlayed(), Contains("pop"));

    down(pressPoint(runtime.stage(), main().child("char2")).value());
    EXPECT_EQ(screen(), 3);
    EXPECT_EQ(root().choosemodel, 2);
    up({0, 0});

    tapOn("root.main.backBtn");
    EXPECT_EQ(screen(), 2);
    EXPECT_EQ(driver().currentStep(), 1);
}

TEST_F(GameFlowTest, PlayDoesNothingBeforeTheIntroHasEnded) {
    send(GameType::NEXT_GAME, 0, "stay");
    ASSERT_EQ(screen(), 1);
    tapOn("root.main.stepMC.btnPlay");
    EXPECT_EQ(screen(), 1);
}

TEST_F(GameFlowTest, TheDriverMovesByItsDataTypes) {
    struct Case {
        int from;
        std::any data;
        std::optional<std::string> dataType;
        int to;
    };
    const std::vector<Case> cases{{2, -1, "add", 1},       {5, 0, "stay", 0},  {5, 2, "remove", 3},
                                  {4, 1, std::nullopt, 5}, {4, 7, "other", 5}, {3, 2.9, "add", 5}};
    for (const Case& move : cases) {
        send(GameType::SKIP, move.from);
        send(GameType::NEXT_GAME, move.data, move.dataType);
        EXPECT_EQ(driver().currentStep(), move.to) << move.from;
        EXPECT_EQ(screen(), move.to + 1);
    }
}

TEST_F(GameFlowTest, AJumpToTheCurrentStepChangesNothing) {
    send(GameType::SKIP, 4);
    IGameStep* step = driver().gameStep();
    tick(Stage::FRAME_RATE);
    const int settled = rootChildren();
    send(GameType::SKIP, 5);
    ASSERT_EQ(rootChildren(), settled + 1);
    tick(Stage::FRAME_RATE);
    step = driver().gameStep();
    send(GameType::SKIP, 5);
    EXPECT_EQ(driver().gameStep(), step);
    EXPECT_EQ(rootChildren(), settled);
}

TEST_F(GameFlowTest, NextSendsOneMidStepLoadAndOneStepChange) {
    constexpr int PAINT_STEP = 15;
    send(GameType::SKIP, PAINT_STEP);
    tick(Stage::FRAME_RATE / 2);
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
    runtime.setActive(true);
    LeaveUi& dialog = *root().leaveui();
    ASSERT_TRUE(dialog.resumeOn());
    EXPECT_FALSE(musicOn());
    tick(Stage::FRAME_RATE);
    EXPECT_TRUE(dialog.resumeOn());

    tapOn("#" + std::to_string(runtime.stage().childIndex(dialog)) + ".resume_ui");
    EXPECT_FALSE(dialog.resumeOn());
    EXPECT_FALSE(dialog.stage());
    EXPECT_TRUE(musicOn());
}

TEST_F(GameFlowTest, BackOverTheResumeDialogThenNoBringsTheSoundBack) {
    runtime.setActive(false);
    runtime.setActive(true);
    runtime.keyInput(Key::Back);
    LeaveUi& dialog = *root().leaveui();
    EXPECT_FALSE(dialog.resumeOn());
    EXPECT_FALSE(musicOn());
    tapOn("#" + std::to_string(runtime.stage().childIndex(dialog)) + ".leave_ui.leaveui_no");
    EXPECT_TRUE(musicOn());
}

TEST_F(GameFlowTest, AnOtherKeySilencesTheGame) {
    runtime.keyInput(Key::Search);
    EXPECT_TRUE(musicOn());
    runtime.keyInput(Key::Other);
    EXPECT_FALSE(musicOn());
}

TEST_F(GameFlowTest, MoreGamesOfflineShowsOneNoNetworkDialogThatCloses) {
    runtime.setNetworkReachable(false);
    send(GameType::MORE_GAME);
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
