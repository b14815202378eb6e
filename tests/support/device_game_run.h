// The whole game as the program starts it on a device, against a site, on a virtual clock, with a way to
// keep a picture of the screen.
#pragma once

#include "app/drive/inspection.h"
#include "app/program.h"
#include "runtime/render/renderer.h"
#include "runtime/services/requests.h"
#include "shell/game_main.h"
#include "support/test_run.h"
#include "support/wait_until.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace brimlo {

/// A base of its own, so that the folder is there before the run and outlasts it.
struct RunFolder {
    TempDir folder;
};

struct DeviceGameRun : RunFolder, TestRun {
    static constexpr int LONGEST_WAIT = 20 * Stage::FRAME_RATE;

    DeviceGameRun(DeviceKind kind, const std::string& site)
        : TestRun(assetsFolder(), folder.path(), {.kind = kind, .language = "en"}) {
        launch(runtime, {.device = kind, .site = site});
    }

    GameMain& root() { return runtime.stage().child<GameMain>("root"); }
    MovieClip* main() { return root().find<MovieClip>("main"); }
    /// The main timeline's frame, or 0 before it is there.
    int screen() {
        MovieClip* clip = main();
        return clip ? clip->currentFrame() : 0;
    }

    /// One frame, with every answer of the site that is on its way taken in first: the site answers in
    /// real time, which the virtual clock would otherwise outrun.
    void frame() {
        waitUntil([this] {
            runtime.pollRequests();
            return runtime.requests().openCount() == 0;
        });
        tick();
    }
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            this->frame();
    }

    /// Frames until `done` holds, for at most `LONGEST_WAIT` frames; false when it never did.
    template <class Condition>
    bool frameUntil(Condition done) {
        for (int count = 0; count < LONGEST_WAIT; ++count) {
            if (done())
                return true;
            frame();
        }
        return done();
    }

    /// Where a finger now reaches `object`, if anywhere.
    std::optional<Point> reach(const DisplayObject& object) { return pressPoint(runtime.stage(), object); }
    /// Taps `object` where a finger reaches it, and lets a frame pass.
    void tapOn(const DisplayObject& object) {
        const auto point = reach(object);
        ASSERT_TRUE(point) << object.name() << " cannot be reached";
        tap(*point);
        frame();
    }

    /// The screen as the player sees it, as a PNG file.
    void shoot(const std::filesystem::path& file) {
        const Screen& screen = device.facts().screen;
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, screen.width, screen.height);
        Renderer().render(runtime.stage(), image);
        const cairo_status_t written = cairo_surface_write_to_png(image, file.c_str());
        cairo_surface_destroy(image);
        EXPECT_EQ(written, CAIRO_STATUS_SUCCESS) << file;
    }
};

} // namespace brimlo
