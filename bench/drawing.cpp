// What a frame costs at 1280 x 768: a foamy bicycle, the same blits in bare Cairo, and a still stage.
#include "runtime/display/picture.h"
#include "runtime/render/picture_cache.h"
#include "runtime/render/renderer.h"
#include "support/test_run.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

namespace brimlo {
namespace {

constexpr int BUBBLES = 500;
constexpr int FADE_FRAMES = 60;
constexpr Point BICYCLE{310, 258};
constexpr Rect FOAM_AREA{230, 120, 820, 580};

struct Placement {
    // Points at a string literal, so nothing here owns or frees it.
    const char* file;
    Point position{};
    double scale = 1;
};

/// The bubbles come last.
std::vector<Placement> foamyBicycle() {
    std::vector<Placement> scene{{"backdrop.svg"},
                                 {"wheel.svg", BICYCLE + Point{85, 295}},
                                 {"wheel.svg", BICYCLE + Point{575, 295}},
                                 {"frame.svg", BICYCLE}};
    // Both callers have built their TestRun before this asks runtime() for numbers. With random()
    // between 0 and 1, a bubble's scale lies between 0.5 and 1.5.
    for (int i = 0; i < BUBBLES; ++i)
        scene.push_back({"bubble.svg",
                         {FOAM_AREA.x + runtime().random() * FOAM_AREA.width,
                          FOAM_AREA.y + runtime().random() * FOAM_AREA.height},
                         0.5 + runtime().random()});
    return scene;
}

std::filesystem::path fileOf(const Placement& placement) {
    return runtime().assets() / "art" / "sample" / placement.file;
}

// Only the last BUBBLES entries fade, so count must be that of the whole scene. With 4 other
// pictures and 500 bubbles, index 4 is the first bubble: in frame 1 it gets 1 - 5/60, about 0.92,
// and in frame 56 it is back at 1. Adding the index gives neighbours different phases, and the
// lowest value is 1/60, so no bubble vanishes entirely.
double alphaOf(std::size_t index, std::size_t count, int frame) {
    const bool bubble = index + BUBBLES >= count;
    return bubble ? 1 - double((index + std::size_t(frame)) % FADE_FRAMES) / FADE_FRAMES : 1;
}

Surface makeScreen() {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, Stage::WIDTH, Stage::HEIGHT));
}

void tickAndDraw(benchmark::State& state, bool fading) {
    TestRun run;
    Stage& stage = run.runtime.stage();
    for (const Placement& placement : foamyBicycle()) {
        auto& picture = stage.addChild(std::make_shared<Picture>(fileOf(placement)));
        picture.setPosition(placement.position);
        picture.setScale(placement.scale);
    }
    const Surface screen = makeScreen();
    Renderer renderer;
    // Drawn once before the loop, so that the first painting stays out of the measured frames.
    renderer.render(stage, screen.get());

    const auto pictures = stage.children();
    double repainted = 0;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++frame;
        // Without fading the condition fails at once and no alpha is set, which leaves a tick and
        // a render of an unaltered stage to be timed.
        for (std::size_t i = 0; fading && i < pictures.size(); ++i)
            pictures[i]->setAlpha(alphaOf(i, pictures.size(), frame));
        run.tick();
        for (const Rect& area : renderer.render(stage, screen.get()))
            repainted += area.width * area.height;
    }
    // The sum over all frames is divided by the iterations, giving the area repainted in an
    // average frame.
    state.counters["pixels repainted"] = {repainted, benchmark::Counter::kAvgIterations};
}

// Rasterises every placement up front, so the loop times the blits alone, without stage or tick.
// Sharing foamyBicycle() and alphaOf() with the fading run keeps the two comparable.
void bareCairo(benchmark::State& state) {
    TestRun run;
    std::vector<Raster> rasters;
    for (const Placement& placement : foamyBicycle()) {
        Raster raster =
            run.runtime.pictures().load(fileOf(placement))->rasterise({placement.scale, placement.scale});
        // Rounded because a fractional offset would make Cairo resample the image on each blit.
        raster.area.x += std::round(placement.position.x);
        raster.area.y += std::round(placement.position.y);
        rasters.push_back(std::move(raster));
    }
    const Surface screen = makeScreen();
    const Context context = makeContext(screen.get());

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++frame;
        for (std::size_t i = 0; i < rasters.size(); ++i) {
            cairo_set_source_surface(context.get(), rasters[i].image.get(), rasters[i].area.x,
                                     rasters[i].area.y);
            cairo_paint_with_alpha(context.get(), alphaOf(i, rasters.size(), frame));
        }
    }
}

BENCHMARK_CAPTURE(tickAndDraw, fadingBubbles, true)->Unit(benchmark::kMillisecond);
BENCHMARK(bareCairo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tickAndDraw, stillStage, false)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brimlo
