/*
 * Drives the music controller inside a test run and checks it against the mixer's channels, the
 * names handed to the audio output and the trace log. Effects are tracked by name or key, while
 * the background music has a channel of its own. Setting the running switch either way leaves a
 * background channel, at volume 0 when off. Volumes then follow the switch, the slider and the
 * mute around an advert.
 */
#include "webgame/sound/music_controller.h"

#include "runtime/services/mixer.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MusicControllerTest : testing::Test, TestRun {
    double volumeOf(std::string_view name) { return sound.getSoundVolume(name); }
    double backgroundVolume() { return mixer.volume(sound.backgroundChannel().value()); }

    /// What the shell does around an advert: off, everything stopped, and on again if it was on.
    void advert() {
        // The mute comes first because it records the state that previousSoundState() gives back
        // below. Its volume of 0 does not replace the slider's value.
        sound.muteSound(0);
        mixer.stopAll();
        if (sound.previousSoundState())
            sound.setIsRunning(true);
    }

    // Base classes are built before members, so the run exists by the time these references are
    // taken.
    MusicController& sound = MusicController::getInstance();
    Mixer& mixer = runtime.mixer();
};

TEST_F(MusicControllerTest, ASecondPlayOfANameTakesItsPlaceAndBothAreHeard) {
    sound.playSound("pop", 1);
    const SoundChannel first = sound.getSoundChannel("pop").value();
    sound.playSound("pop", 1);
    const SoundChannel second = sound.getSoundChannel("pop").value();
    EXPECT_NE(first, second);
    // The name now leads to the second channel, yet the first plays on to its own end.
    EXPECT_TRUE(mixer.isPlaying(first));
    EXPECT_THAT(audio.takePlayed(), ElementsAre("pop", "pop"));

    // One second of frames outlasts the pop, after which its name is dropped without a stop call.
    tick(Stage::FRAME_RATE); // the pop lasts 0.14 s
    EXPECT_FALSE(sound.isActive("pop"));
}

TEST_F(MusicControllerTest, AnEndlessSoundStaysUntilStopped) {
    // Without a count the sound repeats: it is still active after ten seconds.
    sound.playSound("shower");
    tick(10 * Stage::FRAME_RATE);
    ASSERT_TRUE(sound.isActive("shower"));
    const SoundChannel shower = sound.getSoundChannel("shower").value();
    sound.stopSound("shower");
    EXPECT_FALSE(sound.isActive("shower"));
    EXPECT_FALSE(mixer.isPlaying(shower));
}

TEST_F(MusicControllerTest, AMissingSoundIsTracedAndSkipped) {
    sound.playSound("gone", 1);
    sound.playKeySound("gone", "key");
    EXPECT_FALSE(sound.isActive("gone") || sound.isActive("key"));
    // Two requests for the same missing sound leave a single trace.
    EXPECT_THAT(log.traces, ElementsAre("[MusicController] soundError:gone"));
    // -1 stands for a name that has no active sound, which keeps it apart from a silent one at 0.
    EXPECT_EQ(volumeOf("gone"), -1);
}

TEST_F(MusicControllerTest, WhileSwitchedOffEffectsStartSilentAndStaySo) {
    sound.setIsRunning(false);
    EXPECT_EQ(backgroundVolume(), 0);
    sound.playSound("pop", 1);
    sound.setSoundVolume("pop", 0.8);
    EXPECT_EQ(volumeOf("pop"), 0);
    sound.setIsRunning(true);
    // Switching on raises the music to 1 but leaves an effect that began in silence at 0.
    EXPECT_EQ(volumeOf("pop"), 0);
    EXPECT_EQ(backgroundVolume(), 1);
}

TEST_F(MusicControllerTest, TheSliderSetsTheBackgroundAndHalvesEveryEffect) {
    sound.setIsRunning(true);
    sound.playSound("shower");
    sound.setSoundVolume("shower", 0.3);
    sound.setBgSoundVolume(0.2);
    EXPECT_EQ(backgroundVolume(), 0.2);
    // The effect goes to a fixed 0.5, whatever it had before: neither half of 0.3 nor the slider's
    // 0.2.
    EXPECT_EQ(volumeOf("shower"), 0.5);
    EXPECT_EQ(sound.soundVolume(), 0.2);
}

TEST_F(MusicControllerTest, AfterAnAdvertTheMusicStartsAgainAtTheSlidersVolume) {
    sound.setIsRunning(true);
    advert();
    EXPECT_EQ(backgroundVolume(), 1) << "the slider has not been moved";

    sound.setBgSoundVolume(0.2);
    const SoundChannel before = sound.backgroundChannel().value();
    // Taking the list empties it, so the check below sees only what the advert starts.
    audio.takePlayed();
    advert();
    EXPECT_TRUE(sound.previousSoundState());
    EXPECT_NE(sound.backgroundChannel(), before);
    EXPECT_THAT(audio.takePlayed(), ElementsAre("bgAudio"));
    EXPECT_EQ(backgroundVolume(), 0.2);
    EXPECT_EQ(sound.soundVolume(), 0.2);
}

TEST_F(MusicControllerTest, AMuteWhileSwitchedOffBringsNothingBack) {
    sound.setIsRunning(false);
    sound.setBgSoundVolume(0.7);
    audio.takePlayed();
    advert();
    EXPECT_FALSE(sound.previousSoundState());
    // The advert stopped the music's channel, and as the switch was off nothing opened a new one.
    // The slider's 0.7 is still remembered.
    EXPECT_FALSE(sound.backgroundChannel());
    EXPECT_THAT(audio.takePlayed(), IsEmpty());
    EXPECT_EQ(sound.soundVolume(), 0.7);
}

TEST_F(MusicControllerTest, StoppingAllEndsEveryEffectButNotTheMusic) {
    sound.setIsRunning(true);
    sound.playSound("shower");
    // A key sound is found under its key "fan", not under the sound's name "dryer".
    sound.playKeySound("dryer", "fan");
    sound.stopAllSound();
    EXPECT_FALSE(sound.isActive("shower") || sound.isActive("fan"));
    EXPECT_TRUE(sound.backgroundChannel());
}

TEST(MusicControllerWithoutMusic, TheSwitchDoesNothing) {
    TempDir assets;
    // The sounds folder exists but is empty, so there is no background music to start. Without it
    // the switch keeps its value, and isRunning() stays true.
    std::filesystem::create_directories(assets.path() / "sounds");
    TestRun run(assets.path());
    MusicController& sound = MusicController::getInstance();
    sound.setIsRunning(false);
    EXPECT_TRUE(sound.isRunning());
    EXPECT_FALSE(sound.backgroundChannel());
}

} // namespace
} // namespace brimlo
