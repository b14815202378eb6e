#include "webgame/sound/sound_play_control.h"

#include "runtime/services/mixer.h"
#include "support/test_files.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;

/// An install whose sounds folder holds two sounds, a note and a folder.
struct Install {
    Install() {
        const auto sounds = folder.path() / "sounds";
        std::filesystem::create_directories(sounds / "extra");
        for (const char* name : {"splash.ogg", "tune.ogg"})
            std::filesystem::copy_file(testFilesFolder() / "quarter_second.ogg", sounds / name);
        folder.write("sounds/read.me.txt", "not a sound");
    }

    TempDir folder;
};

struct SoundPlayControlTest : testing::Test, Install, TestRun {
    SoundPlayControlTest() : TestRun(folder.path()) {}
};

TEST_F(SoundPlayControlTest, CannotBeReachedBeforeInit) {
    EXPECT_THAT([] { SoundPlayControl::instance(); },
                testing::ThrowsMessage<std::logic_error>("Call init method first"));
    SoundPlayControl& made = SoundPlayControl::init(SoundPlayControl::DEFAULT_FOLDER);
    EXPECT_EQ(&SoundPlayControl::instance(), &made);
    EXPECT_EQ(&SoundPlayControl::init(SoundPlayControl::DEFAULT_FOLDER), &made);
}

TEST_F(SoundPlayControlTest, ListsTheFilesOfTheInstalledFolder) {
    const auto& files = SoundPlayControl::init("assets/sounds/").getSoundFiles();
    EXPECT_THAT(files,
                ElementsAre(SoundFile{"read.me", "txt", "read.me.txt"},
                            SoundFile{"splash", "ogg", "splash.ogg"}, SoundFile{"tune", "ogg", "tune.ogg"}));
    EXPECT_THAT(SoundPlayControl::instance().getSoundFileFromSoundName("tune"), testing::SizeIs(1));
    EXPECT_THAT(SoundPlayControl::instance().getSoundFileFromSoundName("gone"), testing::IsEmpty());
    EXPECT_THAT(log.traces, ElementsAre("[SoundPlayControl] no sound for : gone"));
}

TEST_F(SoundPlayControlTest, ReadiesMusicAndEffectsAndPlaysThemByName) {
    SoundPlayControl& control = SoundPlayControl::init("assets/sounds/");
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
    EXPECT_THAT(audio.takePlayed(), ElementsAre("splash", "tune"));
    EXPECT_THAT(log.traces, ElementsAre("[SoundPlayControl] Could not play Sound [read.me]",
                                        "[SoundPlayControl] Could not play Music [splash]"));
}

TEST_F(SoundPlayControlTest, AMissingFolderListsNothing) {
    EXPECT_THAT(SoundPlayControl::init("assets/voices/").getSoundFiles(), testing::IsEmpty());
}

} // namespace
} // namespace brimlo
