// What laying out and fitting a text costs as it grows: a page shown in a wrapping field, as the policy
// viewer shows one, and a caption fitted into a box, as a game name from the cross-promotion server is.
// The argument is the text's length in bytes; the cost should grow about as fast as the text.
#include "localization/text_fit.h"
#include "runtime/text/text_field.h"
#include "support/test_run.h"

#include <benchmark/benchmark.h>

namespace brimlo {
namespace {

constexpr double PAGE_WIDTH = 600;
constexpr double PAGE_SIZE = 14;
constexpr Rect CAPTION_BOX{0, 0, 200, 40};
constexpr double CAPTION_SIZE = 15;

/// One word as long as the text.
std::string oneWord(std::size_t length) {
    std::string text;
    text.reserve(length);
    for (std::size_t at = 0; at < length; ++at)
        text += char('a' + at % 26);
    return text;
}

/// Words of a few letters, as a page has.
std::string manyWords(std::size_t length) {
    static constexpr std::string_view WORDS =
        "the game keeps what you saved on this device and nowhere else ";
    std::string text;
    text.reserve(length + WORDS.size());
    while (text.size() < length)
        text += WORDS;
    text.resize(length);
    return text;
}

void layOut(benchmark::State& state, std::string (*make)(std::size_t)) {
    TestRun run;
    const std::string text = make(std::size_t(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        TextField field;
        field.setDefaultFormat({.size = PAGE_SIZE});
        field.setWordWrap(true);
        field.setSize(PAGE_WIDTH, PAGE_WIDTH);
        field.setText(text);
        benchmark::DoNotOptimize(field.textHeight());
    }
}

void fit(benchmark::State& state, std::string (*make)(std::size_t), int maxLine) {
    TestRun run;
    const std::string text = make(std::size_t(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        TextField field;
        field.setSize(CAPTION_BOX.width, CAPTION_BOX.height);
        fitText(field, text, {.size = CAPTION_SIZE, .bold = true, .align = TextAlign::Center},
                {.maxLine = maxLine, .firstSize = CAPTION_SIZE});
        benchmark::DoNotOptimize(field.textWidth());
    }
}

constexpr long CAPTION = 1000;
constexpr long MEGABYTE = 1 << 20;

BENCHMARK_CAPTURE(layOut, word, oneWord)->Arg(MEGABYTE)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(layOut, page, manyWords)->Arg(MEGABYTE)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(fit, caption_word, oneWord, 1)->Arg(CAPTION)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(fit, caption_words, manyWords, 1)
    ->Arg(CAPTION)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(fit, caption_words_3_lines, manyWords, 3)
    ->Arg(CAPTION)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(fit, word, oneWord, 1)->Arg(MEGABYTE)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(fit, page, manyWords, 3)->Arg(MEGABYTE)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace brimlo
