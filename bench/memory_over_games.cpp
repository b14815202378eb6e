// What the process holds after two whole games and after twenty, each from the title through every screen to
// the show and Replay back to the title: resident memory and the allocator's bytes in use.
#include "app/drive/inspection.h"
#include "game_screens.h"
#include "support/memory_use.h"
#include "timeline/main_timeline.h"

namespace brimlo {
namespace {

constexpr int FIRST_GAMES = 2;
constexpr int ALL_GAMES = 20;
constexpr int FIRST_WORK_STEP = 3;
constexpr int DRESS_UP_STEP = 16;
/// What a child spends on each screen, a finger going round the bicycle.
constexpr int FRAMES_ON_A_SCREEN = 3 * Stage::FRAME_RATE;
constexpr int SHOW_FRAMES = 3 * Stage::FRAME_RATE;
constexpr int TITLE_FRAMES = 10 * Stage::FRAME_RATE;

struct WholeGames : GameScreens {
    MovieClip& main() { return runtime.stage().child<MovieClip>("root.main"); }

    void tapOn(const std::string& path) {
        const auto point = pressPoint(runtime.stage(), runtime.stage().child(path));
        if (!point)
            throw std::runtime_error(path + " cannot be reached");
        down(*point);
        up(*point);
        frames(1);
    }
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            tick();
            draw();
        }
    }
    void untilTitle() {
        for (int frame = 0; frame < TITLE_FRAMES && main().currentFrame() != MainTimeline::TITLE; ++frame)
            frames(1);
        frames(TITLE_FRAMES / 2);
    }
    /// The finger down on the screen and going round, as a scrub, a spray or a drag does.
    void workOnTheScreen() {
        down(stroke(0));
        for (int frame = 0; frame < FRAMES_ON_A_SCREEN; ++frame) {
            move(stroke(frame));
            frames(1);
        }
        up(stroke(FRAMES_ON_A_SCREEN));
        frames(Stage::FRAME_RATE);
    }

    void playOneGame() {
        tapOn("root.main.stepMC.btnPlay");
        frames(Stage::FRAME_RATE);
        const auto character = pressPoint(runtime.stage(), main().child("char2"));
        if (character) {
            down(*character);
            up(*character);
        }
        frames(Stage::FRAME_RATE);
        for (int step = FIRST_WORK_STEP; step <= DRESS_UP_STEP; ++step) {
            goTo(step);
            workOnTheScreen();
        }
        tapOn("root.main.btnShow");
        frames(SHOW_FRAMES);
        tapOn("root.main.btnReplay");
        untilTitle();
    }
};

void memoryOverGames(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        WholeGames game;
        game.untilTitle();
        MemoryUse afterFirst;
        for (int played = 1; played <= ALL_GAMES; ++played) {
            game.playOneGame();
            if (played == FIRST_GAMES)
                afterFirst = MemoryUse::now();
        }
        const MemoryUse afterAll = MemoryUse::now();
        constexpr double MEGABYTE = 1 << 20;
        state.counters["rss_2_MB"] = double(afterFirst.residentBytes) / MEGABYTE;
        state.counters["rss_20_MB"] = double(afterAll.residentBytes) / MEGABYTE;
        state.counters["heap_2_MB"] = double(afterFirst.allocatedBytes) / MEGABYTE;
        state.counters["heap_20_MB"] = double(afterAll.allocatedBytes) / MEGABYTE;
        state.counters["rss_growth_pct"] = afterAll.growthOver(afterFirst, &MemoryUse::residentBytes);
        state.counters["heap_growth_pct"] = afterAll.growthOver(afterFirst, &MemoryUse::allocatedBytes);
    }
}
BENCHMARK(memoryOverGames)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace brimlo
