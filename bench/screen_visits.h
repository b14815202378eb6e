// The game drawn at a chosen size, and what a child does on each screen in play, frame by frame, so that
// a benchmark can enter a screen, work on it for a while and time the tick and the drawing apart.
#pragma once

#include "app/drive/inspection.h"
#include "crosspromotion/more_games_app.h"
#include "game_screens.h"
#include "shell/leave_ui.h"
#include "timeline/tool_board.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brimlo {

/// Milliseconds since `from`.
inline double millisecondsSince(WallClock::time_point from) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - from).count();
}

/// The whole game, from the first preloader frame, drawn on every frame at `scale` times the stage's size
/// as the window of that size would draw it.
struct ScaledGame : TestRun {
    explicit ScaledGame(int scale, WallClock::time_point started = WallClock::now())
        : canvas(
              cairo_image_surface_create(CAIRO_FORMAT_RGB24, Stage::WIDTH * scale, Stage::HEIGHT * scale)) {
        runtime.stage().setScreenSize(Stage::WIDTH * scale, Stage::HEIGHT * scale);
        startGame(runtime);
        paint();
        notePicture(started);
        reachTitle(started);
    }

    GameMain& root() { return runtime.stage().child<GameMain>("root"); }
    MovieClip& main() { return root().child<MovieClip>("main"); }
    void paint() { renderer.render(runtime.stage(), canvas.get()); }

    /// Taps the object at `path` where a finger reaches it; a miss is counted, since it means that the
    /// input did not do what the screen wants.
    void tapOn(const std::string& path) {
        const auto* object = runtime.stage().find(path);
        const auto point = object ? pressPoint(runtime.stage(), *object) : std::nullopt;
        if (!point) {
            ++missedTaps;
            return;
        }
        tap(*point);
    }
    bool shown(const std::string& path) {
        const auto* object = runtime.stage().find(path);
        return object && object->shown();
    }
    Point originOf(const std::string& path) {
        const auto* object = runtime.stage().find(path);
        if (!object) {
            ++missedTaps;
            return {};
        }
        return object->localToGlobal();
    }

    Renderer renderer;
    Surface canvas;
    /// From the start of the run to the first frame whose drawing is more than one colour.
    double firstPictureMs = 0;
    /// The tick that leaves the preloader for the title, with the title's first drawing.
    double titleEntryMs = 0;
    int missedTaps = 0;
    /// The pages that lie over the game while they are open.
    std::unique_ptr<MoreGamesApp> moreGames;

private:
    bool onGameFrame() {
        auto* game = runtime.stage().find<GameMain>("root");
        return game && game->currentFrame() == GameMain::GAME_FRAME && game->find("main");
    }
    void reachTitle(WallClock::time_point started) {
        for (int frame = 0; frame < LONGEST_START && !onGameFrame(); ++frame) {
            const auto start = WallClock::now();
            tick();
            paint();
            titleEntryMs = millisecondsSince(start);
            notePicture(started);
        }
    }
    void notePicture(WallClock::time_point started) {
        if (firstPictureMs == 0 && showsAPicture())
            firstPictureMs = millisecondsSince(started);
    }
    bool showsAPicture() {
        cairo_surface_flush(canvas.get());
        const auto* pixels = cairo_image_surface_get_data(canvas.get());
        const int stride = cairo_image_surface_get_stride(canvas.get());
        const int height = cairo_image_surface_get_height(canvas.get());
        const auto* first = reinterpret_cast<const std::uint32_t*>(pixels);
        const auto count = std::size_t(stride / 4) * std::size_t(height);
        return std::any_of(first, first + count, [&](std::uint32_t pixel) { return pixel != *first; });
    }
};

/// One screen in play: how it is entered from the title (timed by the caller, with the tick and the
/// drawing that follow), and what a child does on it on frame `frame` of the visit, before that frame's
/// tick.
struct ScreenVisit {
    std::string name;
    /// The main clip's frame while the visit is on this screen.
    int screenFrame;
    /// None for the title, which the game enters by itself as the preloader ends.
    std::function<void(ScaledGame&)> enter;
    std::function<void(ScaledGame&, int frame)> play;
};

/// Every screen in play order, then the two pages that open over any screen.
std::vector<ScreenVisit> screensInPlay();

} // namespace brimlo
