/*
 * Runs the sound control over small made-up installs, on a desktop and on an Android phone. init()
 * lists the files of a sounds folder, setMusic() sorts them into music and effects, and both are
 * then played by name. On the phone, init() first copies the folder into storage by way of a
 * ".copying" folder and lists the copy. Several runs on one data folder show when that copy is
 * reused and when it is made again.
 */
#include "webgame/sound/sound_play_control.h"

#include "runtime/services/mixer.h"
#include "support/test_files.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

namespace brimlo {
namespace {

using testing::ElementsAre;

/// An install whose sounds folder holds two sounds, a note and a folder.
struct Install {
    Install() {
        const auto sounds = folder.path() / "sounds";
        // This also makes the sounds folder itself, which the copies below need. The empty
        // sub-folder must not turn up in the listing.
        std::filesystem::create_directories(sounds / "extra");
        for (const char* name : {"splash.ogg", "tune.ogg"})
            std::filesystem::copy_file(testFilesFolder() / "quarter_second.ogg", sounds / name);
        folder.write("sounds/read.me.txt", "not a sound");
    }

    TempDir folder;
};

// The order of the bases matters: Install fills the folder before TestRun is given its path, and
// the folder is removed only after the run has ended.
struct SoundPlayControlTest : testing::Test, Install, TestRun {
    SoundPlayControlTest() : TestRun(folder.path()) {}
};

TEST_F(SoundPlayControlTest, CannotBeReachedBeforeInit) {
    EXPECT_THAT([] { SoundPlayControl::instance(); },
                testing::ThrowsMessage<std::logic_error>("Call init method first"));
    SoundPlayControl& made = SoundPlayControl::init(SoundPlayControl::DEFAULT_FOLDER);
    EXPECT_EQ(&SoundPlayControl::instance(), &made);
    // A second init() gives back the object already made instead of a new one.
    EXPECT_EQ(&SoundPlayControl::init(SoundPlayControl::DEFAULT_FOLDER), &made);
}

TEST_F(SoundPlayControlTest, ListsTheFilesOfTheInstalledFolder) {
    const auto& files = SoundPlayControl::init("assets/sounds/").getSoundFiles();
    // A name is split at its last dot, so "read.me.txt" becomes "read.me" and "txt". The order is
    // by name.
    EXPECT_THAT(files,
                ElementsAre(SoundFile{"read.me", "txt", "read.me.txt"},
                            SoundFile{"splash", "ogg", "splash.ogg"}, SoundFile{"tune", "ogg", "tune.ogg"}));
    EXPECT_THAT(SoundPlayControl::instance().getSoundFileFromSoundName("tune"), testing::SizeIs(1));
    EXPECT_THAT(SoundPlayControl::instance().getSoundFileFromSoundName("gone"), testing::IsEmpty());
    // Only the lookup that found nothing leaves a trace.
    EXPECT_THAT(log.traces, ElementsAre("[SoundPlayControl] no sound for : gone"));
}

TEST_F(SoundPlayControlTest, ReadiesMusicAndEffectsAndPlaysThemByName) {
    SoundPlayControl& control = SoundPlayControl::init("assets/sounds/");
    // Files not named as music are readied as effects, so the text file is tried as well and fails
    // as a sound.
    control.setMusic({"tune"});
    EXPECT_THAT(log.traces, ElementsAre("[SoundPlayControl] Will set Sound [read.me]",
                                        "[SoundPlayControl] error soundName : read.me",
                                        "[SoundPlayControl] Will set Sound [splash]",
                                        "[SoundPlayControl] set Music, we found music theme : tune"));
    log.traces.clear();

    control.playSound("splash");
    control.playMusic("tune", 2);
    control.playSound("read.me");
    control.playMusic("splash");
    // The two refused calls reach the audio output with nothing: "read.me" was never readied, and
    // "splash" is an effect, not music.
    EXPECT_THAT(audio.takePlayed(), ElementsAre("splash", "tune"));
    EXPECT_THAT(log.traces, ElementsAre("[SoundPlayControl] Could not play Sound [read.me]",
                                        "[SoundPlayControl] Could not play Music [splash]"));
}

TEST_F(SoundPlayControlTest, AMissingFolderListsNothing) {
    EXPECT_THAT(SoundPlayControl::init("assets/voices/").getSoundFiles(), testing::IsEmpty());
}

TEST_F(SoundPlayControlTest, ADesktopHasNoMediaPlayerAndCopiesNothing) {
    SoundPlayControl::init("assets/sounds/");
    EXPECT_FALSE(files.exists(Folder::Storage, "assets/sounds"));
    EXPECT_EQ(phone.extensions.maxStreams(), std::nullopt);
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty text.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// An install of `count` sounds, one of them in a sub-folder, and a phone with its own media player.
struct PhoneInstall {
    // Numbering starts at 2 because the echo is the first sound. A count of 3 gives deep/echo.ogg,
    // s2.ogg and s3.ogg, of which two lie directly in the folder.
    explicit PhoneInstall(int count) {
        install.write("sounds/deep/echo.ogg", "echo");
        for (int number = 2; number <= count; ++number)
            install.write("sounds/s" + std::to_string(number) + ".ogg", "sound " + std::to_string(number));
    }

    TempDir install;
    TempDir data;
};

// PhoneInstall comes before TestRun so that both folders are ready when the run starts and outlive
// it.
struct PhoneSoundsTest : testing::TestWithParam<int>, PhoneInstall, TestRun {
    PhoneSoundsTest()
        : PhoneInstall(GetParam()),
          TestRun(install.path(), data.path(), {.kind = DeviceKind::Android, .language = "en"}) {}
};

TEST_P(PhoneSoundsTest, CopiesTheFolderIntoStorageAndListsTheCopy) {
    const int count = GetParam();
    const auto& listed = SoundPlayControl::init("assets/sounds/").getSoundFiles();

    EXPECT_EQ(files.read(Folder::Storage, "assets/sounds/deep/echo.ogg"), "echo");
    EXPECT_EQ(files.read(Folder::Storage, "assets/sounds/s2.ogg"), "sound 2");
    // The working folder must be gone once the copy is complete, since a leftover one marks a copy
    // cut short.
    EXPECT_FALSE(files.exists(Folder::Storage, "assets/sounds.copying"));
    // The sub-folder is copied, but only the folder's own files are listed.
    EXPECT_EQ(int(listed.size()), count - 1);
    EXPECT_THAT(listed, testing::Contains(SoundFile{"s2", "ogg", "s2.ogg"}));
}

// The pool plays 20 files at once of itself; a folder of more makes room for every file and one more.
TEST_P(PhoneSoundsTest, MakesRoomInThePoolOnlyForMoreThanTwentyFiles) {
    // With 22 sounds 21 are listed, and 21 + 1 gives 22 streams; nullopt means that the pool was
    // left alone. A new count in the suite needs an entry here, or at() throws.
    const std::map<int, std::optional<int>> streams{{21, std::nullopt}, {22, 22}, {26, 26}};
    SoundPlayControl::init("assets/sounds/");
    EXPECT_EQ(phone.extensions.maxStreams(), streams.at(GetParam()));
}

// 21 sounds in all: 20 listed beside the sub-folder, 26: 25.
INSTANTIATE_TEST_SUITE_P(Folders, PhoneSoundsTest, testing::Values(21, 22, 26));

struct PhoneRestartTest : testing::Test, PhoneInstall {
    PhoneRestartTest() : PhoneInstall(3) {}

    /// A start of the app on the same phone, which finds what the earlier starts left in storage.
    std::vector<SoundFile> start() {
        // The run ends with this function while the data folder stays. The list is returned by
        // value, so it outlives the run.
        TestRun run(install.path(), data.path(), {.kind = DeviceKind::Android, .language = "en"});
        return SoundPlayControl::init("assets/sounds/").getSoundFiles();
    }
};

TEST_F(PhoneRestartTest, ALaterStartFindsTheCopyAndDoesNotCopyAgain) {
    start();
    // A sound changed in the copy shows whether a later start copied the install over it.
    const auto kept = data.path() / "storage/assets/sounds/s2.ogg";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next start.
    std::ofstream(kept, std::ios::binary) << "kept";
    // With s3 gone from the install, finding it below proves that the list comes from the copy.
    std::filesystem::remove(install.path() / "sounds/s3.ogg");

    EXPECT_THAT(start(), testing::Contains(SoundFile{"s3", "ogg", "s3.ogg"}));
    EXPECT_EQ(textOf(kept), "kept");
}

TEST_F(PhoneRestartTest, ACopyCutShortIsMadeAgainAtTheNextStart) {
    // Half a sound in the working folder, with no finished folder beside it, is what an
    // interrupted copy leaves.
    const auto leftover = data.path() / "storage/assets/sounds.copying/s2.ogg";
    std::filesystem::create_directories(leftover.parent_path());
    std::ofstream(leftover, std::ios::binary) << "half";

    EXPECT_THAT(start(), testing::SizeIs(2));
    // The text comes from the install, not from the "half" left over.
    EXPECT_EQ(textOf(data.path() / "storage/assets/sounds/s2.ogg"), "sound 2");
    EXPECT_FALSE(std::filesystem::exists(leftover.parent_path()));
}

} // namespace
} // namespace brimlo
