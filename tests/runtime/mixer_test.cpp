/*
 * Drives a mixer on the audio of a test run and checks when plays end, who hears of it, how many
 * sound at once, and how volumes and unusable files are treated. Time passes through the fixture's
 * tick, which advances the run and then polls the mixer once, so completions are looked for after
 * that poll. The channel that play returns is the handle for later calls.
 */
#include "runtime/services/mixer.h"

#include "runtime/core/asset_error.h"
#include "support/temp_dir.h"
#include "support/test_files.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view SOUND = "quarter_second";

struct MixerTest : testing::Test {
    void tick(int frames) {
        run.tick(frames);
        mixer.poll();
    }

    // The mixer is built from run.audio, so run has to be declared above it: members are made in
    // this order and destroyed in reverse.
    TestRun run;
    Mixer mixer{run.audio, testFilesFolder()};
    Owner owner;
};

TEST_F(MixerTest, CompletesOnceAfterTheLastPlay) {
    int completions = 0;
    const SoundChannel channel = mixer.play(SOUND, {.plays = 3}).value();
    const SoundChannel endless = mixer.play(SOUND, {.plays = PlayOptions::ENDLESS}).value();
    mixer.onComplete(channel, &owner, [&] { ++completions; });

    tick(22); // three plays last 22.5 frames
    EXPECT_EQ(completions, 0);
    tick(1);
    EXPECT_EQ(completions, 1);
    tick(100);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(mixer.isPlaying(channel));
    EXPECT_TRUE(mixer.isPlaying(endless));
    // Two play calls give two entries; neither the three plays of one nor the endless repeats of
    // the other are listed again.
    EXPECT_THAT(run.audio.takePlayed(), ElementsAre(SOUND, SOUND));
}

TEST_F(MixerTest, CompletionsMayThrowStopOthersAndOutliveTheirOwner) {
    const auto playThen = [&](const Owner& whose, std::function<void()> callback) {
        mixer.onComplete(mixer.play(SOUND).value(), &whose, std::move(callback));
    };
    std::optional<SoundChannel> encore;
    // The temporary Owner dies at the end of this statement, before the sound ends, so its
    // callback must not run.
    playThen(Owner(), [] { ADD_FAILURE() << "its owner is gone"; });
    playThen(owner, [] { throw std::runtime_error("oops"); });
    playThen(owner, [&] {
        mixer.stopAll();
        encore = mixer.play(SOUND);
    });
    playThen(owner, [] { ADD_FAILURE() << "it was stopped"; });

    // One play lasts 7.5 frames, so all four have ended by this single poll. The third callback's
    // stopAll must still silence the fourth, while the encore begun during the poll plays on.
    tick(8);
    EXPECT_THAT(run.log.errors, ElementsAre(HasSubstr("oops")));
    EXPECT_TRUE(mixer.isPlaying(encore.value()));
}

TEST_F(MixerTest, RunsOutOfChannelsUntilAllAreStopped) {
    const SoundChannel first = mixer.play(SOUND).value();
    // Counts from 1 because first already holds a channel.
    for (std::size_t busy = 1; busy < Mixer::MAX_CHANNELS; ++busy)
        ASSERT_TRUE(mixer.play(SOUND));
    EXPECT_FALSE(mixer.play(SOUND));

    mixer.stopAll();
    EXPECT_FALSE(run.audio.isPlaying(first));
    EXPECT_TRUE(mixer.play(SOUND));
}

TEST_F(MixerTest, KeepsTheVolumeInRange) {
    const SoundChannel channel = mixer.play(SOUND, {.volume = 7}).value();
    EXPECT_EQ(mixer.volume(channel), 1);
    for (const auto& [asked, given] : {std::pair{0.5, 0.5}, {-1, 0}, {std::nan(""), 0}}) {
        mixer.setVolume(channel, asked);
        EXPECT_EQ(mixer.volume(channel), given);
    }
}

TEST_F(MixerTest, NamesAMissingOrBrokenFile) {
    TempDir sounds;
    sounds.write("broken.ogg", "not a sound");
    Mixer faulty(run.audio, sounds.path());
    EXPECT_FALSE(faulty.has("absent"));
    for (const std::string name : {"absent", "broken"})
        EXPECT_THAT([&] { faulty.play(name); }, testing::ThrowsMessage<AssetError>(HasSubstr(name + ".ogg")));
}

} // namespace
} // namespace brimlo
