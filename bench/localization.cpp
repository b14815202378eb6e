// What one language change costs: every caption that the screens bind is filled and fitted again, and so
// are the picker's 27 button names and its current name.
#include "localization/localization_gametitle.h"
#include "localization/mc_combo_box.h"
#include "runtime/text/text_field.h"
#include "support/test_run.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace brimlo {
namespace {

using Table = LocalizationGAMETITLE;

/// A caption as the screens bind it, in a box the size of its place in the art.
struct Caption {
    std::string_view key;
    Rect box;
    double size;
    int maxLine;
    std::string_view toCase = Localization::CASE_UP;
};

const std::vector<Caption>& boundCaptions() {
    static const std::vector<Caption> captions{
        {Table::IDS_TR_PLAY, {540, 560, 200, 64}, 40, 1},
        {Table::IDS_TR_CHOOSE_LEVEL, {390, 120, 500, 60}, 36, 1},
        {Table::IDS_TR_CHOOSE_CHARACTER, {340, 30, 600, 110}, 40, 2},
        {Table::IDS_TR_BACK, {20, 680, 120, 70}, 24, 2},
        {Table::IDS_TR_EASY, {200, 600, 220, 60}, 32, 1},
        {Table::IDS_TR_MEDIUM, {530, 600, 220, 60}, 32, 1},
        {Table::IDS_TR_HARD, {860, 600, 220, 60}, 32, 1},
        {Table::IDS_TR_MORE_GAMES, {1040, 20, 200, 50}, 26, 1},
        {Table::IDS_TR_SHOW, {30, 670, 200, 60}, 34, 1},
        {Table::IDS_TR_REPLAY, {540, 620, 200, 60}, 34, 1},
        {Table::IDS_TR_CHOOSE_A_SLOT, {430, 90, 420, 120}, 36, 3},
        {Table::IDS_TR_CONTINUE, {420, 480, 180, 70}, 28, 2},
        {Table::IDS_TR_NEW, {680, 480, 180, 70}, 28, 2},
        {Table::IDS_TR_EXIT_THE_GAME, {380, 280, 520, 60}, 34, 1, Localization::CASE_UP_FIRST},
        {Table::IDS_TR_YES, {440, 420, 140, 60}, 32, 1},
        {Table::IDS_TR_NO, {700, 420, 140, 60}, 32, 1},
        {Table::IDS_TR_RESUME_THE_GAME, {380, 300, 520, 60}, 34, 1, Localization::CASE_UP_FIRST},
        {Table::IDS_TR_OK, {570, 420, 140, 60}, 32, 1},
        {Table::IDS_TR_LOADING, {490, 330, 300, 50}, 30, 1},
        {Table::IDS_TR_PLEASE_WAIT, {490, 390, 300, 40}, 22, 1, Localization::CASE_NO},
    };
    return captions;
}

void bindCaptions(Table& table) {
    for (const Caption& caption : boundCaptions()) {
        auto field = std::make_shared<TextField>();
        field->setDefaultFormat({.size = caption.size, .align = TextAlign::Center});
        field->setSize(caption.box.width, caption.box.height);
        field->setPosition({caption.box.x, caption.box.y});
        table.locText(runtime().stage().addChild(field), caption.key, caption.maxLine, true, caption.toCase);
    }
}

/// Each change goes to the next row, as a tap on its flag does, so that every language is measured.
void changeLanguage(benchmark::State& state) {
    TestRun run;
    Table& table = Table::instance();
    bindCaptions(table);
    McComboBox& picker = *table.mcComboBox();
    runtime().stage().addChild(share(picker));
    std::size_t next = 0;
    double slowest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto& button = picker.buttons()[next++ % picker.buttons().size()];
        const auto start = std::chrono::steady_clock::now();
        button->msk().dispatch(PointerEvent(PointerEvent::CLICK, {}));
        slowest = std::max(
            slowest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest ms"] = slowest;
}

BENCHMARK(changeLanguage)->Unit(benchmark::kMillisecond)->Iterations(54);

} // namespace
} // namespace brimlo
