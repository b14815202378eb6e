// What each screen costs while nobody touches it: entered as in play, given a few seconds to settle, then
// ticked and drawn at the frame rate for ten seconds with no input. The share of a core is the time those
// ticks and drawings took against the ten seconds; the window's own present is not in it, and costs nothing
// on a frame that repaints nothing. A screen is still when its frames repaint nothing at all.
#include "screen_visits.h"

namespace brimlo {
namespace {

constexpr int SETTLING_FRAMES = 5 * Stage::FRAME_RATE;
constexpr int IDLE_FRAMES = 10 * Stage::FRAME_RATE;
constexpr double PERCENT = 100;

/// The title's, gone to the background and come back: the resume dialog over the paused game.
ScreenVisit resumeDialog() {
    const auto visits = screensInPlay();
    ScreenVisit title = *std::ranges::find(visits, "title", &ScreenVisit::name);
    title.name = "resumeDialog";
    title.enter = [](ScaledGame& game) {
        game.runtime.setActive(false);
        game.tick();
        game.runtime.setActive(true);
        game.tick();
    };
    return title;
}

void leaveAlone(benchmark::State& state, const ScreenVisit& visit) {
    for ([[maybe_unused]] auto iteration : state) {
        ScaledGame game(1);
        if (visit.enter)
            visit.enter(game);
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
            game.tick();
            game.paint();
        }
        double busyMs = 0;
        double tickMs = 0;
        int repaintedFrames = 0;
        for (int frame = 0; frame < IDLE_FRAMES; ++frame) {
            const auto start = WallClock::now();
            game.tick();
            tickMs += millisecondsSince(start);
            repaintedFrames += !game.renderer.render(game.runtime.stage(), game.canvas.get()).empty();
            busyMs += millisecondsSince(start);
        }
        const double idleMs = IDLE_FRAMES * 1000.0 / Stage::FRAME_RATE;
        state.SetIterationTime(busyMs / 1000);
        state.counters["core_pct"] = PERCENT * busyMs / idleMs;
        state.counters["ticks_pct"] = PERCENT * tickMs / idleMs;
        state.counters["repainted_frames_pct"] = PERCENT * repaintedFrames / IDLE_FRAMES;
        state.counters["left_screen"] = game.main().currentFrame() != visit.screenFrame;
    }
}

[[maybe_unused]] const bool registered = [] {
    std::vector<ScreenVisit> visits = screensInPlay();
    visits.push_back(resumeDialog());
    for (const ScreenVisit& visit : visits)
        benchmark::RegisterBenchmark(("stillScreen/" + visit.name).c_str(), leaveAlone, visit)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace brimlo
