/*
 * Follows the preloader from the first frame until the game's frame appears, at rest and when
 * interrupted. The tests tick frames and watch the root clip's frame number, which says whether
 * the bar or the game is showing. Unlike the game flow tests, they start before the title, so the
 * leave dialog and the background are met while loading.
 */
#include "runtime/text/text_field.h"
#include "shell/leave_ui.h"
#include "support/game_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::Contains;

struct PreloaderTest : testing::Test, GameRun {
    // Gives up after LONGEST_WAIT frames, so a returned count does not prove that the game has
    // started. Tests that need this check the root's frame as well.
    int framesToGame() {
        int frames = 0;
        while (root().currentFrame() == GameMain::PRELOADER_FRAME && frames < LONGEST_WAIT) {
            tick();
            ++frames;
        }
        return frames;
    }

    std::string dialogPath(const std::string& inside) {
        return "#" + std::to_string(runtime.stage().childIndex(*root().leaveui())) + "." + inside;
    }
};

TEST_F(PreloaderTest, TheBarFillsOverFiveSecondsAndTheGameStartsOnTheTitleWithMusic) {
    tick(2 * Stage::FRAME_RATE);
    auto& bar = root().child<MovieClip>("bar_content");
    // Sixty ticks from frame 1 bring the bar to frame 61 of 150. Whole-number division makes that
    // 40 %.
    EXPECT_EQ(bar.child<TextField>("Loader_txt").text(), std::to_string(100 * 61 / 150) + "%");
    EXPECT_TRUE(root().preloaderActive());

    // The two seconds already ticked are not in the count of framesToGame(), so they are added.
    const int frames = framesToGame() + 2 * Stage::FRAME_RATE;
    // Five seconds of bar, then the first tick of the one-second wait.
    EXPECT_GE(frames, 5 * Stage::FRAME_RATE);
    EXPECT_LE(frames, 6 * Stage::FRAME_RATE + 2);
    EXPECT_FALSE(root().preloaderActive());
    EXPECT_EQ(screen(), 1);
    EXPECT_THAT(audio.takePlayed(), Contains("bgAudio"));
}

TEST_F(PreloaderTest, GoingToTheBackgroundHoldsTheStartBackWithoutAResumeDialog) {
    tick(Stage::FRAME_RATE);
    runtime.setActive(false);
    tick(10 * Stage::FRAME_RATE);
    EXPECT_EQ(root().currentFrame(), GameMain::PRELOADER_FRAME);
    EXPECT_FALSE(root().leaveui()->resumeOn());
    EXPECT_TRUE(root().leaveui()->backgroundMode());

    runtime.setActive(true);
    // The bar went on filling in the background. Had it stood still, about four of its five
    // seconds would remain, not one.
    EXPECT_LE(framesToGame(), Stage::FRAME_RATE + 1);
    EXPECT_EQ(root().currentFrame(), GameMain::GAME_FRAME);
}

TEST_F(PreloaderTest, BackOpensTheLeaveDialogAndNoLetsTheGameStart) {
    tick(Stage::FRAME_RATE);
    runtime.keyInput(Key::Back);
    EXPECT_FALSE(runtime.exited());
    auto& dialog = *root().leaveui();
    ASSERT_TRUE(dialog.stage());
    EXPECT_TRUE(dialog.child("leave_ui").visible());
    tapOn(dialogPath("leave_ui.leaveui_no"));
    EXPECT_FALSE(dialog.stage());
    framesToGame();
    EXPECT_EQ(root().currentFrame(), GameMain::GAME_FRAME);
}

TEST_F(PreloaderTest, YesInTheLeaveDialogEndsTheApp) {
    tick();
    // The Menu key opens the same leave dialog as Back.
    runtime.keyInput(Key::Menu);
    tapOn(dialogPath("leave_ui.leaveui_yes"));
    EXPECT_TRUE(runtime.exited());
}

} // namespace
} // namespace brimlo
