// The real game in its real window on a virtual display, played with a real mouse and keyboard, with its
// sound going to a file as it would to a loudspeaker.
#include "runtime/render/renderer.h"
#include "shell/leave_ui.h"
#include "support/game_run.h"
#include "support/virtual_display.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <thread>

namespace brimlo {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view WINDOW_SIZE = "1280x768";
constexpr std::string_view WINDOW_TITLE = "Brimlo";
/// The preloader and the title's intro may take this long in real time on a slow machine.
constexpr std::chrono::seconds LONGEST_WAIT = 40s;
/// Play answers only once the intro has quite ended; a child whose tap came too soon taps again.
constexpr std::chrono::seconds TAP_AGAIN_AFTER = 3s;
constexpr int MOST_TAPS = 5;
constexpr auto PICTURE_PAUSE = 500ms;
/// The window shows a screen when less than this share of it differs from the same screen drawn without a
/// window: the two games' animations need not be at the same point.
constexpr double LIKENESS = 0.05;
/// The mixer's output, which SDL's disk driver writes as it comes: signed 16-bit stereo samples at 44.1 kHz.
/// Quieter than `SILENCE` is silence.
constexpr int SILENCE = 64;
constexpr std::streamoff BYTES_A_SECOND = std::streamoff{44100} * 2 * sizeof(std::int16_t);
constexpr std::streamoff HALF_A_SECOND_OF_SAMPLES = BYTES_A_SECOND / 2;

/// What the window should show, and where a finger reaches Play and Yes, as the same game shows it without a
/// window.
struct Expected {
    ScreenPicture title;
    Point play;
    ScreenPicture characters;
    ScreenPicture leaveDialog;
    Point leave;
};

ScreenPicture pictureOf(GameRun& game) {
    const Screen& screen = game.device.facts().screen;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, screen.width, screen.height);
    Renderer().render(game.runtime.stage(), image);
    ScreenPicture picture = ScreenPicture::of(image);
    cairo_surface_destroy(image);
    return picture;
}

Expected expected() {
    GameRun game;
    game.reachTitle();
    Expected shown;
    shown.title = pictureOf(game);
    shown.play = pressPoint(game.runtime.stage(), game.main().child("stepMC.btnPlay")).value();
    game.tap(shown.play);
    game.tick(Stage::FRAME_RATE);
    shown.characters = pictureOf(game);
    game.runtime.keyInput(Key::Back);
    game.tick(Stage::FRAME_RATE);
    shown.leaveDialog = pictureOf(game);
    shown.leave =
        pressPoint(game.runtime.stage(), game.root().leaveui()->child("leave_ui.leaveui_yes")).value();
    return shown;
}

/// Whether some sample from `offset` on is louder than silence.
bool soundAfter(const std::filesystem::path& file, std::streamoff offset) {
    std::ifstream samples(file, std::ios::binary);
    samples.seekg(offset);
    for (std::int16_t sample = 0; samples.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        if (std::abs(int(sample)) > SILENCE)
            return true;
    return false;
}

std::streamoff sizeOf(const std::filesystem::path& file) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    return missing ? 0 : std::streamoff(size);
}

constexpr int WINDOW_WAIT_SECONDS = 60;

struct GameWindow : testing::Test {
    void SetUp() override {
        if (!VirtualDisplay::available())
            GTEST_SKIP()
                << "Xvfb or xdotool is missing: install the packages of packages.txt (tools/setup.sh)";
        ASSERT_TRUE(findProgram("import"))
            << "import, of imagemagick, takes the pictures: run tools/setup.sh";
        display.emplace();
        ASSERT_FALSE(display->name().empty()) << "Xvfb did not start";
        std::filesystem::create_directories(pictures);
        game.emplace("brimlo",
                     std::vector<std::string>{"--window", std::string(WINDOW_SIZE), "--data-dir",
                                              (folder.path() / "data").string(), "--seed", "1"},
                     std::vector<std::string>{display->variable(), "SDL_AUDIODRIVER=disk",
                                              "SDL_DISKAUDIOFILE=" + sound.string()});
        // Under the sanitizers, with every core busy with other tests, the window has taken over ten seconds.
        waitUntil(
            [this] {
                return (window = display->window(std::string(WINDOW_TITLE))).has_value() || !game->running();
            },
            std::chrono::seconds(WINDOW_WAIT_SECONDS));
        if (!window) {
            game->signal(SIGTERM);
            const Process::Ending ending = game->finish();
            FAIL() << "no window came; the game said: " << ending.output << ending.errors;
        }
    }

    /// Pictures of the window half a second apart until one nearly matches `expected`; the last one taken.
    ScreenPicture awaitScreen(const ScreenPicture& expected, const std::string& name,
                              std::chrono::seconds longest = LONGEST_WAIT) {
        const auto deadline = std::chrono::steady_clock::now() + longest;
        std::ostringstream file;
        file << "window-" << std::setw(2) << std::setfill('0') << ++screens << '-' << name << ".png";
        ScreenPicture seen;
        do {
            std::this_thread::sleep_for(PICTURE_PAUSE);
            const auto corner = display->origin(*window);
            const ScreenPicture screen = display->shoot(pictures / file.str());
            if (corner)
                seen = screen.part(int(corner->x), int(corner->y), expected.width, expected.height);
        } while (seen.differenceFrom(expected) > LIKENESS && std::chrono::steady_clock::now() < deadline);
        return seen;
    }

    TempDir folder;
    std::filesystem::path sound = folder.path() / "sound.raw";
    std::filesystem::path pictures = std::filesystem::canonical("/proc/self/exe").parent_path() / "screens";
    std::optional<VirtualDisplay> display;
    std::optional<Process> game;
    std::optional<std::string> window;
    int screens = 0;
};

TEST_F(GameWindow, PlaysWithARealMouseAndKeysAndSoundsThroughTheAudioOutput) {
    const Expected shown = expected();
    const ScreenPicture title = awaitScreen(shown.title, "title");
    EXPECT_GT(title.coloured(), 0.5) << "the window is blank";
    ASSERT_LE(title.differenceFrom(shown.title), LIKENESS) << "the title never came";

    const std::streamoff beforePlay = sizeOf(sound);
    ScreenPicture characters;
    for (int tap = 0; tap < MOST_TAPS && characters.differenceFrom(shown.characters) > LIKENESS; ++tap) {
        ASSERT_TRUE(display->click(*window, shown.play));
        characters = awaitScreen(shown.characters, "character", TAP_AGAIN_AFTER);
    }
    ASSERT_LE(characters.differenceFrom(shown.characters), LIKENESS) << "Play did not lead on";
    EXPECT_TRUE(waitUntil([&] { return sizeOf(sound) > beforePlay + HALF_A_SECOND_OF_SAMPLES; }))
        << "the audio output stopped";
    EXPECT_TRUE(soundAfter(sound, beforePlay)) << "only silence reached the audio output";

    ASSERT_TRUE(display->key(*window, "Escape"));
    const ScreenPicture leaving = awaitScreen(shown.leaveDialog, "leave-dialog");
    EXPECT_GT(leaving.differenceFrom(characters), LIKENESS);
    ASSERT_LE(leaving.differenceFrom(shown.leaveDialog), LIKENESS) << "Escape brought no leave dialog";
    const std::streamoff whileAsking = sizeOf(sound);
    EXPECT_TRUE(waitUntil([&] { return sizeOf(sound) > whileAsking; }))
        << "the game stopped under the dialog";
    EXPECT_TRUE(display->window(std::string(WINDOW_TITLE)));

    ASSERT_TRUE(display->click(*window, shown.leave));
    EXPECT_TRUE(waitUntil([this] { return !display->window(std::string(WINDOW_TITLE)); }))
        << "Yes did not end it";
    const Process::Ending ending = game->finish();
    EXPECT_EQ(ending.status, 0) << ending.errors;
}

} // namespace
} // namespace brimlo
