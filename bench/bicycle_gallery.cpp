// What a frame of the bicycle choice costs at 1280 x 768 while the child flings the strip of models.
#include "runtime/render/renderer.h"
#include "shell/game_main.h"
#include "shell/start_game.h"
#include "support/test_run.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>

namespace brimlo {
namespace {

constexpr int BICYCLE_CHOICE_STEP = 2;
constexpr int LONGEST_START = 30 * Stage::FRAME_RATE;
constexpr Point GRAB{1000, 420};
/// A fling of the last move's length coasts for about twenty frames.
constexpr double FLING = 250;

/// The game, on the bicycle choice, drawn once.
struct BicycleChoice : TestRun {
    BicycleChoice() {
        startGame(runtime);
        for (int frame = 0; frame < LONGEST_START && !onGameFrame(); ++frame)
            tick();
        API::eventListener().send(GameType::SKIP, BICYCLE_CHOICE_STEP);
        tick();
        draw();
    }

    bool onGameFrame() {
        auto* root = runtime.stage().find<GameMain>("root");
        return root && root->currentFrame() == GameMain::GAME_FRAME && root->find("main");
    }
    Sprite& strip() { return runtime.stage().child<Sprite>("root.main.slectmc.stepMC"); }

    /// Throws the strip towards its end, or back to its start once it is there.
    void fling() {
        const double direction = strip().x() < -5000 ? 1 : -1;
        down(GRAB);
        move(GRAB + Point{direction * FLING / 2, 0});
        move(GRAB + Point{direction * FLING * 1.5, 0});
        up(GRAB + Point{direction * FLING * 1.5, 0});
    }
    bool coasting() {
        const double before = strip().x();
        tick();
        draw();
        return strip().x() != before;
    }
    void draw() { renderer.render(runtime.stage(), screen.get()); }

    Renderer renderer;
    Surface screen{cairo_image_surface_create(CAIRO_FORMAT_RGB24, Stage::WIDTH, Stage::HEIGHT)};
};

/// Every frame of flings to and fro along the whole strip, once every picture has been rasterised.
void flingFrames(benchmark::State& state) {
    BicycleChoice choice;
    for (int warm = 0; warm < 40; ++warm) {
        choice.fling();
        while (choice.coasting()) {
        }
    }
    bool moving = false;
    for ([[maybe_unused]] auto iteration : state) {
        if (!moving)
            choice.fling();
        moving = choice.coasting();
    }
}

/// The slowest frame of the very first fling, pictures rasterised as they come into view.
void firstFlingSlowestFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for ([[maybe_unused]] auto iteration : state) {
        BicycleChoice choice;
        choice.fling();
        Clock::duration slowest{};
        for (bool moving = true; moving;) {
            const auto start = Clock::now();
            moving = choice.coasting();
            slowest = std::max(slowest, Clock::now() - start);
        }
        state.SetIterationTime(std::chrono::duration<double>(slowest).count());
    }
}

BENCHMARK(flingFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(firstFlingSlowestFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brimlo
