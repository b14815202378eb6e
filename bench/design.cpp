// What the paint, dress-up and slot screens cost at 1280 x 768, ticked and drawn: spraying the bicycle,
// scrolling the item list, and opening the slot panel with six painted thumbnails once the screen is there.
#include "app/drive/inspection.h"
#include "game_screens.h"
#include "runtime/render/bitmap_data.h"
#include "webgame/state/data_vo.h"

namespace brimlo {
namespace {

constexpr int PAINT_STEP = 15;
constexpr int DRESS_UP_STEP = 16;
constexpr int MODEL = 5;
/// Long enough for the category to slide in.
constexpr int SLIDE_FRAMES = 2 * Stage::FRAME_RATE;
/// Wider than any painted layer.
constexpr int PAINTED_WIDTH = 900;
constexpr int PAINTED_HEIGHT = 650;

struct DesignScreens : GameScreens {
    DesignScreens() { DataVo::instance().petNo = MODEL; }

    void tapOn(const std::string& path) {
        const auto point = pressPoint(runtime.stage(), runtime.stage().child(path));
        if (!point)
            throw std::runtime_error(path + " cannot be reached");
        down(*point);
        up(*point);
        tick();
    }
    /// Up and down along the item list, as a finger scrolls it.
    static Point scroll(int frame) {
        const double t = frame / double(Stage::FRAME_RATE);
        return {110, 420 + 260 * std::sin(t * 2.5)};
    }
};

/// Twenty seconds of spraying with the finger down, after choosing a new design in slot 1.
void spraying(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        DesignScreens paint;
        paint.goTo(PAINT_STEP);
        paint.tick(Stage::FRAME_RATE / 2);
        paint.tapOn("root.main.slotMc.a1");
        paint.tapOn("root.main.slotMc.overwriteMc.bsMc.noBtn");
        paint.down(GameScreens::stroke(0));
        report(state, paint.measure(MEASURED_FRAMES, true));
        paint.up(GameScreens::stroke(MEASURED_FRAMES));
    }
}

/// Twenty seconds of dragging the open list of chain guards up and down.
void scrollingItems(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        DesignScreens dress;
        dress.goTo(DRESS_UP_STEP);
        dress.tapOn("root.main.btn4");
        dress.tick(SLIDE_FRAMES);
        dress.draw();
        dress.down(DesignScreens::scroll(0));
        std::vector<double> times;
        const auto& list = dress.runtime.stage().child("root.main.panel1.pann");
        double lowest = 0;
        for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
            const auto start = WallClock::now();
            dress.move(DesignScreens::scroll(frame));
            dress.tick();
            dress.draw();
            lowest = std::min(lowest, list.y());
            times.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
        }
        dress.up(DesignScreens::scroll(MEASURED_FRAMES));
        report(state, times);
        state.counters["list_top_y"] = lowest;
    }
}

/// From entering the paint screen to the first frame that shows the open panel, every slot painted.
void openingTheSlotPanel(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        DesignScreens paint;
        DataVo& game = DataVo::instance();
        for (PaintedLayers& slot : game.bmpArr_1[MODEL]) {
            slot.body = std::make_shared<BitmapData>(PAINTED_WIDTH, PAINTED_HEIGHT);
            slot.fender = std::make_shared<BitmapData>(PAINTED_WIDTH, PAINTED_HEIGHT);
        }
        const auto start = WallClock::now();
        paint.goTo(PAINT_STEP);
        const auto entered = WallClock::now();
        auto& panel = paint.runtime.stage().child("root.main.slotMc");
        std::vector<double> frames;
        while (!panel.visible() && frames.size() < std::size_t(Stage::FRAME_RATE)) {
            const auto frameStart = WallClock::now();
            paint.tick();
            paint.draw();
            frames.push_back(
                std::chrono::duration<double, std::milli>(WallClock::now() - frameStart).count());
        }
        const auto milliseconds = [](auto from, auto to) {
            return std::chrono::duration<double, std::milli>(to - from).count();
        };
        const double opening = milliseconds(entered, WallClock::now());
        state.SetIterationTime(opening / 1000);
        state.counters["screen_entry_ms"] = milliseconds(start, entered);
        state.counters["opening_ms"] = opening;
        state.counters["slowest_frame_ms"] = *std::ranges::max_element(frames);
    }
}

BENCHMARK(spraying)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollingItems)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(openingTheSlotPanel)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brimlo
