// What a frame of the three wash screens costs at 1280 x 768, ticked and drawn, while the child works, and
// with the crowd of foam that a sponge left resting over the bicycle for three minutes makes.
#include "game_screens.h"

namespace brimlo {
namespace {

constexpr int SPONGE_STEP = 3;
constexpr int RESTING_FRAMES = 3 * 60 * Stage::FRAME_RATE;
/// On the chain guard, near the crank.
constexpr Point RESTING_SPOT{662, 550};

/// Twenty seconds of work on one wash screen: scrubbing, spraying with the finger down, or wiping.
void workOnScreen(benchmark::State& state) {
    const int step = int(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        GameScreens wash;
        wash.goTo(step);
        wash.move(GameScreens::stroke(0));
        wash.down(GameScreens::stroke(0));
        report(state, wash.measure(MEASURED_FRAMES, true));
        wash.up(GameScreens::stroke(MEASURED_FRAMES));
    }
}

/// A sponge left resting over the bicycle for three minutes makes a bubble every frame; then the sponge
/// screen goes on, and the rinse takes that foam.
void aCrowdOfFoam(benchmark::State& state) {
    const bool rinse = state.range(0) != 0;
    for ([[maybe_unused]] auto iteration : state) {
        GameScreens wash;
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
