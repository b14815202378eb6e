// What a frame of the race ride costs, ticked and drawn from its first frame on, at the stage's size and at
// twice it, while the child steers up and down along the hard road.
#include "app/drive/inspection.h"
#include "game_screens.h"
#include "runtime/render/picture_cache.h"
#include "webgame/state/data_vo.h"

namespace brimlo {
namespace {

constexpr int RIDE_STEP = 11;
constexpr int HARD = 2;
/// Steering changes hands this often, as a child's does.
constexpr int FRAMES_A_TURN = 40;

void riding(benchmark::State& state) {
    const int scale = int(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        GameScreens race;
        const Rect screen{0, 0, double(Stage::WIDTH * scale), double(Stage::HEIGHT * scale)};
        race.runtime.pictures().fitToScreen(screen);
        Surface big{cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(screen.width), int(screen.height))};
        DataVo::instance().selectRace = HARD;
        API::eventListener().send(GameType::SKIP, RIDE_STEP);
        const auto control = [&](const char* name) {
            return race.runtime.stage().child(std::string("root.main.") + name).localToGlobal();
        };
        std::vector<double> times;
        for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
            const auto start = WallClock::now();
            if (frame % FRAMES_A_TURN == 0) {
                const bool down = frame / FRAMES_A_TURN % 2 == 0;
                race.up(control(down ? "up_ctrl" : "down_ctrl"));
                race.down(control(down ? "down_ctrl" : "up_ctrl"));
            }
            race.tick();
            race.renderer.render(race.runtime.stage(), big.get());
            times.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
        }
        report(state, times);
    }
}

BENCHMARK(riding)->ArgName("scale")->DenseRange(1, 2)->UseManualTime()->Iterations(1)->Unit(
    benchmark::kMillisecond);

} // namespace
} // namespace brimlo
