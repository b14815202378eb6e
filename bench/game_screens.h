// The whole game drawn at 1280 x 768 on one core, and a report of the frame times that a benchmark measured.
#pragma once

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

constexpr int LONGEST_START = 30 * Stage::FRAME_RATE;
constexpr int MEASURED_FRAMES = 20 * Stage::FRAME_RATE;

using WallClock = std::chrono::steady_clock;

/// The game has passed its start and shows its steps.
inline bool onGameFrame(const Stage& stage) {
    auto* root = stage.find<GameMain>("root");
    return root && root->currentFrame() == GameMain::GAME_FRAME && root->find("main");
}

struct GameScreens : TestRun {
    GameScreens() {
        startGame(runtime);
        for (int frame = 0; frame < LONGEST_START && !onGameFrame(); ++frame)
            tick();
    }

    bool onGameFrame() { return brimlo::onGameFrame(runtime.stage()); }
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
            const auto start = WallClock::now();
            if (moving)
                move(stroke(frame));
            tick();
            draw();
            times.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
        }
        return times;
    }
    void draw() { renderer.render(runtime.stage(), screen.get()); }

    Renderer renderer;
    Surface screen{cairo_image_surface_create(CAIRO_FORMAT_RGB24, Stage::WIDTH, Stage::HEIGHT)};
};

inline void report(benchmark::State& state, std::vector<double> times) {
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

} // namespace brimlo
