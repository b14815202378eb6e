#include "localization/text_fit.h"

#include "runtime/text/unicode.h"

#include <cmath>
#include <numeric>

namespace brimlo {
namespace {

constexpr int MAX_REDUCTIONS = 100;
/// What a word too wide for the box adds to the line count, so that such a size never passes.
constexpr int BROKEN_WORD_PENALTY = 1000;
/// Room that the box keeps around the text's measures.
constexpr double BOX_MARGIN = 5;
constexpr double SQUEEZED_WIDTH_FACTOR = 1.1;
constexpr std::array SQUEEZED_PERCENTS{75L, 80L};

int boxWidth(const TextField& field) {
    return int(field.contentBounds().width);
}

int boxHeight(const TextField& field) {
    return int(field.contentBounds().height);
}

/// The outline is stroked around every glyph, so it reaches past the text's advance on both sides; counting
/// it keeps an outlined caption off the art beside its box.
double drawnWidth(const TextField& field, double widthFactor) {
    return field.textWidth() * widthFactor + 2 * field.outline().width;
}

int measure(const TextField& field, double widthFactor) {
    return int(drawnWidth(field, widthFactor));
}

bool fits(const TextField& field, int lines, const FitRequest& request) {
    return lines <= request.maxLine && field.textHeight() + BOX_MARGIN <= boxHeight(field) &&
           drawnWidth(field, request.widthFactor) + BOX_MARGIN <= boxWidth(field);
}

std::string joined(const std::vector<std::string>& characters) {
    return std::accumulate(characters.begin(), characters.end(), std::string());
}

/// Puts a break in place of the last space, or else of the character just added.
int breakLine(std::vector<std::string>& working) {
    const auto space = std::find(working.rbegin(), working.rend(), " ");
    if (space != working.rend()) {
        *space = "\n";
        return 1;
    }
    working.back() = "\n";
    return 1 + BROKEN_WORD_PENALTY;
}

} // namespace

double screenScaleRatio(const DisplayObject& field) {
    const Matrix toScreen = field.screenMatrix();
    return toScreen.d == 0 ? 1 : toScreen.a / toScreen.d;
}

double widthFactorFor(double scaleRatio) {
    const long percent = std::lround(scaleRatio * 100);
    return std::ranges::find(SQUEEZED_PERCENTS, percent) != SQUEEZED_PERCENTS.end() ? SQUEEZED_WIDTH_FACTOR
                                                                                    : 1;
}

void fitText(TextField& field, std::string_view text, TextFormat format, const FitRequest& request) {
    double size = request.firstSize;
    int lines = 0;
    for (int pass = 1; pass == 1 || !fits(field, lines, request); ++pass) {
        if (pass > MAX_REDUCTIONS) {
            field.setText(text);
            return;
        }
        format.size = size--;
        field.setDefaultFormat(format);
        field.setText(text);
        lines = countLines(field, text, request.widthFactor);
    }
}

// Characters are added one at a time and measured, as the field would break the line itself.
int countLines(TextField& field, std::string_view text, double widthFactor) {
    const int width = boxWidth(field);
    field.setText(text);
    if (measure(field, widthFactor) <= width)
        return 1;
    int lines = 1;
    std::vector<std::string> working;
    for (std::string& character : splitCharacters(text)) {
        working.push_back(std::move(character));
        field.setText(joined(working));
        if (measure(field, widthFactor) > width)
            lines += breakLine(working);
    }
    return lines;
}

} // namespace brimlo
