// What a frame of the more-games page costs while it scrolls: a list of a thousand games, cut to the hundred
// that a list keeps, should cost the same as one of twelve, since both fill the same eleven row clips.
#include "crosspromotion/more_games_app.h"
#include "runtime/render/renderer.h"
#include "sample_games.h"
#include "support/test_run.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

namespace brimlo {
namespace {

/// A page that is scrolled to and fro by its arrows, one frame drawn at a time.
struct ScrollingPage : TestRun {
    explicit ScrollingPage(int games) : list("key", [](const MoreGamesApp::GameInfo&) {}) {
        list.newGamesListFromServer(sampleGameList(games));
        list.show(runtime.stage());
        holdArrow("btnDown");
    }

    Sprite& page() { return dynamic_cast<Sprite&>(*runtime.stage().children().back()); }

    void holdArrow(std::string_view name) {
        up({});
        const Rect box = page().child(name).stageBounds();
        down({box.x + box.width / 2, box.y + box.height / 2});
        m_arrow = name;
    }

    /// Turns at either end, when the arrow that is held goes away.
    void frame() {
        tick();
        renderer.render(runtime.stage(), screen.get());
        if (!page().child(m_arrow).visible())
            holdArrow(m_arrow == "btnDown" ? "btnUp" : "btnDown");
    }

    MoreGamesApp list;
    Renderer renderer;
    Surface screen{cairo_image_surface_create(CAIRO_FORMAT_RGB24, Stage::WIDTH, Stage::HEIGHT)};
    std::string_view m_arrow;
};

void scrollFrames(benchmark::State& state) {
    ScrollingPage page(int(state.range(0)));
    for (int warm = 0; warm < 60; ++warm)
        page.frame();
    for ([[maybe_unused]] auto iteration : state)
        page.frame();
}
BENCHMARK(scrollFrames)->Arg(12)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brimlo
