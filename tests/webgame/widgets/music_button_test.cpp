/*
 * Places the music button on the stage and presses it at its own position. The checks compare its
 * label with the controller's running switch, and the sounds with what reached the audio output.
 * The button can change the switch, and it also follows changes made elsewhere.
 */
#include "webgame/widgets/music_button.h"

#include "runtime/runtime.h"
#include "runtime/services/mixer.h"
#include "runtime/timeline/library.h"
#include "runtime/timeline/simple_button.h"
#include "support/test_run.h"
#include "webgame/sound/music_controller.h"
#include "webgame/widgets/state_widgets.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;

constexpr Point PLACE{60, 58};
constexpr double SMALLEST_TARGET = 80;

struct MusicButtonTest : testing::Test, TestRun {
    MusicButtonTest() {
        // Binding must come before place(), which looks for the MusicButton class.
        bindStateWidgets();
        button = &runtime.library().place<MusicButton>(runtime.stage(), "MusicButton", "btnMusic");
        button->setPosition(PLACE);
    }

    MusicController& sound = MusicController::getInstance();
    MusicButton* button = nullptr;
};

TEST_F(MusicButtonTest, IsBigEnoughForASmallFinger) {
    const Rect bounds = button->stageBounds();
    EXPECT_GE(bounds.width, SMALLEST_TARGET);
    EXPECT_GE(bounds.height, SMALLEST_TARGET);
    EXPECT_EQ(button->currentLabel(), MusicButton::ON);
}

TEST_F(MusicButtonTest, ATapSwitchesTheSoundAndTheFacePopping) {
    // Press and release are sent apart so that the pressed face can be seen in between.
    down(PLACE);
    EXPECT_EQ(button->child<SimpleButton>("face").state(), SimpleButton::State::Down);
    up(PLACE);
    EXPECT_FALSE(sound.isRunning());
    EXPECT_EQ(button->currentLabel(), MusicButton::OFF);
    // Switching off still starts the music, but on a channel at volume 0.
    EXPECT_THAT(audio.takePlayed(), ElementsAre("pop", "bgAudio"));
    EXPECT_EQ(runtime.mixer().volume(sound.backgroundChannel().value()), 0);

    tap(PLACE);
    EXPECT_TRUE(sound.isRunning());
    EXPECT_EQ(button->currentLabel(), MusicButton::ON);
    // The music is already running, so switching on only raises its volume and adds the pop.
    EXPECT_THAT(audio.takePlayed(), ElementsAre("pop"));
    EXPECT_EQ(sound.getSoundVolume("pop"), 1) << "the pop is heard after a switch-on";
    EXPECT_EQ(runtime.mixer().volume(sound.backgroundChannel().value()), 1);
}

TEST_F(MusicButtonTest, TheFaceFollowsASwitchMadeElsewhere) {
    sound.setIsRunning(false);
    // The face catches up on a frame, not at the switch itself.
    tick();
    EXPECT_EQ(button->currentLabel(), MusicButton::OFF);
}

} // namespace
} // namespace brimlo
