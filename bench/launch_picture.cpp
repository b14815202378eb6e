// How long the window takes to paint its launch picture, the preloader's backdrop stretched over it, which
// delays everything else of the start by as much.
#include "app/launch_picture.h"
#include "host/assets_folder.h"
#include "runtime/display/stage.h"
#include "runtime/render/cairo_handles.h"

#include <benchmark/benchmark.h>

namespace brimlo {
namespace {

void paintTheLaunchPicture(benchmark::State& state, int scale) {
    const Surface canvas(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, Stage::WIDTH * scale, Stage::HEIGHT * scale));
    for ([[maybe_unused]] auto iteration : state)
        paintLaunchPicture(canvas.get(), assetsFolder());
}

BENCHMARK_CAPTURE(paintTheLaunchPicture, 1280x768, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintTheLaunchPicture, 2560x1536, 2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brimlo
