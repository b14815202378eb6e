// What a frame of the three wash screens costs at 1280 x 768, ticked and drawn, while the child works, and
// with the crowd of foam that a sponge left resting over the bicycle for three minutes makes.
#include "runtime/render/renderer.h"
#include "shell/game_main.h"
#include "shell/start_game.h"
#include "support/test_run.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace brimlo {
namespace {

constexpr int SPONGE_STEP = 3;
constexpr int LONGEST_START = 30 * Stage::FRAME_RATE;
constexpr int MEASURED_FRAMES = 20 * Stage::FRAME_RATE;
constexpr int RESTING_FRAMES = 3 * 60 * Stage::FRAME_RATE;
/// On the chain guard, near the crank.
constexpr Point RESTING_SPOT{662, 550};

using Clock = std::chrono::steady_clock;

struct WashScreens : TestRun {
    WashScreens() {
        startGame(runtime);
        for (int frame = 0; frame < LONGEST_START && !onGameFrame(); ++frame)
            tick();
    }

    bool onGameFrame() {
        auto* root = runtime.stage().find<GameMain>("root");
        return root && root->currentFrame() == GameMain::GAME_FRAME && root->find("main");
    }
    void goTo(int step) {
        API::eventListener().send(GameType::SKIP, step);
        tick();
        draw();
    }
    /// A loop over the bicycle, as a scrubbing hand draws it.
    static Point stroke(int frame) {
        const double t = frame / double(Stage::FRAME_RATE);
        return {640 + 380 * std::sin(t * 2.1), 400 + 250 * std::sin(t * 3.7)};
    }
    /// The time of each frame, ticked and drawn, in milliseconds.
    std::vector<double> measure(int frames, bool moving) {
        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            const auto start = Clock::now();
            if (moving)
                move(stroke(frame));
            tick();
            draw();
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        return times;
    }
    void draw() { renderer.render(runtime.stage(), screen.get()); }

    Renderer renderer;
    Surface screen{cairo_image_surface_create(CAIRO_FORMAT_RGB24, Stage::WIDTH, Stage::HEIGHT)};
};

void report(benchmark::State& state, std::vector<double> times) {
    std::ranges::sort(times);
    const double p99 = times[std::size_t(double(times.size() - 1) * 0.99)];
    double sum = 0;
    for (double time : times)
        sum += time;
    state.SetIterationTime(p99 / 1000);
    state.counters["p99_ms"] = p99;
    state.counters["mean_ms"] = sum / double(times.size());
    state.counters["slowest_ms"] = times.back();
}

/// Twenty seconds of work on one wash screen: scrubbing, spraying with the finger down, or wiping.
void workOnScreen(benchmark::State& state) {
    const int step = int(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        WashScreens wash;
        wash.goTo(step);
        wash.move(WashScreens::stroke(0));
        wash.down(WashScreens::stroke(0));
        report(state, wash.measure(MEASURED_FRAMES, true));
        wash.up(WashScreens::stroke(MEASURED_FRAMES));
    }
}

/// A sponge left resting over the bicycle for three minutes makes a bubble every frame; then the sponge
/// screen goes on, and the rinse takes that foam.
void aCrowdOfFoam(benchmark::State& state) {
    const bool rinse = state.range(0) != 0;
    for ([[maybe_unused]] auto iteration : state) {
        WashScreens wash;
        wash.goTo(SPONGE_STEP);
        wash.move(RESTING_SPOT);
        wash.tick(RESTING_FRAMES);
        if (rinse) {
            API::eventListener().send(GameType::NEXT_GAME);
            wash.down(RESTING_SPOT);
        }
        wash.draw();
        report(state, wash.measure(MEASURED_FRAMES, rinse));
        state.counters["foam"] = wash.runtime.stage().child<Sprite>("root.main.blankMC").numChildren();
    }
}

BENCHMARK(workOnScreen)
    ->ArgName("step")
    ->DenseRange(3, 5)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(aCrowdOfFoam)
    ->ArgName("rinse")
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brimlo
