// What every screen in play costs while a child works on it, the tick and the drawing apart, and what
// entering it the first time costs, at the stage's size and at twice it; then the whole game played
// through for its peak memory, and the time to the first picture. The peak is the process's own, so the
// whole game is run by itself: --benchmark_filter=wholeGame/1280x768.
#include "screen_visits.h"

#include <sys/resource.h>

#include <array>
#include <fstream>

namespace brimlo {
namespace {

constexpr int PLAYED_FRAMES = 10 * Stage::FRAME_RATE;
/// The whole game gives each screen less time; its drawing is what fills the caches.
constexpr int WHOLE_GAME_FRAMES = 3 * Stage::FRAME_RATE;
constexpr double MEDIAN = 0.5;
constexpr double P99 = 0.99;
constexpr double KILOBYTES_A_MEGABYTE = 1024;
constexpr int TITLE_FRAME = 1;

struct Size {
    const char* name;
    int scale;
};
constexpr std::array<Size, 2> SIZES{{{"1280x768", 1}, {"2560x1536", 2}}};

double quantile(std::vector<double> times, double fraction) {
    std::ranges::sort(times);
    return times[std::size_t(double(times.size() - 1) * fraction)];
}

/// Ticks of the visit, each with the input before it, and drawings, in milliseconds.
struct FrameTimes {
    std::vector<double> ticks;
    std::vector<double> draws;
    std::vector<double> frames;
};

FrameTimes play(ScaledGame& game, const ScreenVisit& visit, int frames) {
    FrameTimes times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = WallClock::now();
        visit.play(game, frame);
        game.tick();
        const auto ticked = WallClock::now();
        game.paint();
        times.ticks.push_back(std::chrono::duration<double, std::milli>(ticked - start).count());
        times.draws.push_back(millisecondsSince(ticked));
        times.frames.push_back(millisecondsSince(start));
    }
    return times;
}

/// The title's entry was timed as the game started; the other screens are entered from the drawn title.
double enter(ScaledGame& game, const ScreenVisit& visit) {
    if (!visit.enter)
        return game.titleEntryMs;
    const auto start = WallClock::now();
    visit.enter(game);
    game.paint();
    return millisecondsSince(start);
}

void visitScreen(benchmark::State& state, const std::string& name, int scale) {
    for ([[maybe_unused]] auto iteration : state) {
        ScaledGame game(scale);
        const auto visits = screensInPlay();
        const auto& visit = *std::ranges::find(visits, name, &ScreenVisit::name);
        const double entry = enter(game, visit);
        const FrameTimes times = play(game, visit, PLAYED_FRAMES);
        state.SetIterationTime(quantile(times.frames, P99) / 1000);
        state.counters["enter_ms"] = entry;
        state.counters["tick_p50_ms"] = quantile(times.ticks, MEDIAN);
        state.counters["tick_p99_ms"] = quantile(times.ticks, P99);
        state.counters["draw_p50_ms"] = quantile(times.draws, MEDIAN);
        state.counters["draw_p99_ms"] = quantile(times.draws, P99);
        state.counters["frame_p99_ms"] = quantile(times.frames, P99);
        // Both are 0 when the input did what the screen wants and stayed on it.
        state.counters["missed_taps"] = game.missedTaps;
        state.counters["left_screen"] = game.main().currentFrame() != visit.screenFrame;
    }
}

/// The high-water mark of the process's resident memory, in megabytes.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / KILOBYTES_A_MEGABYTE;
}

/// Every screen in play order, each worked on for a while, then the two pages over the title.
void wholeGame(benchmark::State& state, int scale) {
    for ([[maybe_unused]] auto iteration : state) {
        const double before = peakMegabytes();
        const auto start = WallClock::now();
        ScaledGame game(scale, start);
        for (const ScreenVisit& visit : screensInPlay()) {
            // The pages over the title are opened from it, after the show.
            if (visit.screenFrame == TITLE_FRAME && visit.enter) {
                API::eventListener().send(GameType::SKIP, TITLE_FRAME - 1);
                game.tick();
            }
            if (visit.enter)
                visit.enter(game);
            game.paint();
            play(game, visit, WHOLE_GAME_FRAMES);
        }
        state.SetIterationTime(std::chrono::duration<double>(WallClock::now() - start).count());
        state.counters["first_picture_ms"] = game.firstPictureMs;
        state.counters["peak_rss_mb"] = peakMegabytes();
        state.counters["peak_rss_before_mb"] = before;
        state.counters["missed_taps"] = game.missedTaps;
    }
}

/// From nothing to the first picture: the host, the runtime with its assets, the start of the game and
/// the preloader's first frames, drawn.
void firstPicture(benchmark::State& state, int scale) {
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = WallClock::now();
        ScaledGame game(scale, start);
        state.SetIterationTime(game.firstPictureMs / 1000);
        state.counters["first_picture_ms"] = game.firstPictureMs;
        state.counters["title_entry_ms"] = game.titleEntryMs;
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const Size& size : SIZES) {
        for (const ScreenVisit& visit : screensInPlay())
            benchmark::RegisterBenchmark(("everyScreen/" + visit.name + "/" + size.name).c_str(), visitScreen,
                                         visit.name, size.scale)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("wholeGame/") + size.name).c_str(), wholeGame, size.scale)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("firstPicture/") + size.name).c_str(), firstPicture,
                                     size.scale)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
} // namespace brimlo
