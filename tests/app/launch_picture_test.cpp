#include "app/launch_picture.h"

#include "runtime/render/renderer.h"
#include "shell/start_game.h"
#include "support/test_run.h"
#include "support/virtual_display.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

/// The preloader's bar, word mark, clouds and bicycle lie over its backdrop; everything else must match.
constexpr double MOST_COVERED_BY_THE_PRELOADER = 0.17;

ScreenPicture launchPicture(const Screen& screen) {
    const Surface canvas(cairo_image_surface_create(CAIRO_FORMAT_RGB24, screen.width, screen.height));
    paintLaunchPicture(canvas.get(), assetsFolder());
    return ScreenPicture::of(canvas.get());
}

ScreenPicture preloaderPicture(const Screen& screen) {
    const TempDir data;
    TestRun game(assetsFolder(), data.path(), {.language = "en", .screen = screen});
    game.runtime.stage().setScreenSize(screen.width, screen.height);
    startGame(game.runtime);
    game.tick();
    const Surface canvas(cairo_image_surface_create(CAIRO_FORMAT_RGB24, screen.width, screen.height));
    Renderer().render(game.runtime.stage(), canvas.get());
    return ScreenPicture::of(canvas.get());
}

TEST(LaunchPicture, IsThePreloadersBackdropStretchedAsTheStageIs) {
    // The second is narrower than the stage, so a picture scaled evenly would leave a band uncovered; the
    // last is drawn smaller and enlarged.
    for (const Screen screen : {Screen{1280, 768}, Screen{900, 768}, Screen{640, 600}, Screen{2601, 1537}}) {
        const ScreenPicture launch = launchPicture(screen);
        EXPECT_GT(launch.coloured(), 0.5) << screen.width;
        EXPECT_LT(launch.differenceFrom(preloaderPicture(screen)), MOST_COVERED_BY_THE_PRELOADER)
            << screen.width << "x" << screen.height;
    }
}

} // namespace
} // namespace brimlo
