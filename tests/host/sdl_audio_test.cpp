/*
 * Plays sounds through an SdlAudio that found no device and checks that channels still end, stop
 * and report as usual.
 */
#include "host/sdl_audio.h"

#include "platform/log.h"
#include "support/test_files.h"
#include "support/wait_until.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace brimlo {
namespace {

struct MockLog : Log {
    MOCK_METHOD(void, trace, (std::string_view), (override));
    MOCK_METHOD(void, error, (std::string_view), (override));
};

TEST(SdlAudio, WithoutADeviceSoundsStillRunTheirCourse) {
    const std::filesystem::path sound = testFilesFolder() / "quarter_second.ogg";
    testing::StrictMock<MockLog> log;
    EXPECT_CALL(log, trace(testing::HasSubstr("no audio device")));
    // The driver name matters only while the constructor runs, so it is unset right after and
    // later tests are unaffected.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    SdlAudio audio(log);
    unsetenv("SDL_AUDIODRIVER");

    const SoundChannel endless = audio.play(sound, std::numeric_limits<int>::max(), 1);
    const SoundChannel once = audio.play(sound, 1, 1);
    EXPECT_TRUE(waitUntil([&] { return !audio.isPlaying(once); }));
    EXPECT_TRUE(audio.isPlaying(endless));

    // Starts after once has ended, so stopping the old channel must not silence a newer sound.
    const SoundChannel successor = audio.play(sound, 1000, 1);
    audio.stop(once);
    audio.stop(endless);
    EXPECT_TRUE(audio.isPlaying(successor));
    EXPECT_FALSE(audio.isPlaying(once));
    EXPECT_FALSE(audio.isPlaying(endless));

    // A missing file is still an error, even with no device to play it.
    EXPECT_THROW(audio.play(sound.parent_path() / "absent.ogg", 1, 1), AudioError);
}

} // namespace
} // namespace brimlo
