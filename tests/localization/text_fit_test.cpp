/*
 * Tests fitText in two ways. For each caption place in each language, the reference fit and
 * fitText get fields of the same box and look, and must end with the same text and size. Very long
 * texts skip the reference, which measures again after each character, and are checked for time,
 * length and how they begin.
 */
#include "localization/case_rule.h"
#include "localization/language_table.h"
#include "localization/loc_zentiq.h"
#include "localization/localization_gametitle.h"
#include "localization/text_fit.h"
#include "localization_fixture.h"
#include "runtime/text/unicode.h"

#include <gmock/gmock.h>

#include <chrono>
#include <numeric>

namespace brimlo {
namespace {

/// The fit as the captions were first made: the whole text shown and measured again after each character.
/// The fitter must come to the same text and size for every caption the game shows.
namespace reference {

// Wraps the text by hand and returns the line count, leaving in the field what fits() measures
// next. A break made for the very last character is counted but no longer put into the field.
int countLines(TextField& field, std::string_view text, double widthFactor) {
    // The outline adds its width on both sides, and the sum is cut to a whole number: 197.5 with a
    // factor of 1 and an outline of 3 gives 203.
    const auto measure = [&] { return int(field.textWidth() * widthFactor + 2 * field.outline().width); };
    const int width = int(field.contentBounds().width);
    field.setText(text);
    if (measure() <= width)
        return 1;
    int lines = 1;
    std::vector<std::string> working;
    for (std::string& character : splitCharacters(text)) {
        working.push_back(std::move(character));
        field.setText(std::accumulate(working.begin(), working.end(), std::string()));
        if (measure() <= width)
            continue;
        // Searches back through the whole text so far, not just the current line. Spaces already
        // turned into breaks no longer match.
        const auto space = std::find(working.rbegin(), working.rend(), " ");
        if (space != working.rend()) {
            *space = "\n";
            lines += 1;
        } else {
            // With no space left, the break replaces the character that overflowed. One such break
            // makes 1 + 1001 = 1002 lines, far above the 3 that a place allows at most, so the
            // pass fails and a smaller size is tried.
            working.back() = "\n";
            lines += 1001;
        }
    }
    return lines;
}

void fitText(TextField& field, std::string_view text, TextFormat format, const FitRequest& request) {
    // Five units must stay free in each direction: with content bounds 200 wide, a drawn width of
    // 195 fits and 195.5 does not.
    const auto fits = [&](int lines) {
        const double drawn = field.textWidth() * request.widthFactor + 2 * field.outline().width;
        return lines <= request.maxLine && field.textHeight() + 5 <= int(field.contentBounds().height) &&
               drawn + 5 <= int(field.contentBounds().width);
    };
    double size = request.firstSize;
    int lines = 0;
    for (int pass = 1; pass == 1 || !fits(lines); ++pass) {
        // After 100 sizes without a fit, the whole text goes back in without added breaks, at the
        // last size tried.
        if (pass > 100) {
            field.setText(text);
            return;
        }
        // The size drops only after it is used, so a first size of 41 is tried at 41, then 40,
        // then 39.
        format.size = size--;
        field.setDefaultFormat(format);
        field.setText(text);
        lines = reference::countLines(field, text, request.widthFactor);
    }
}

} // namespace reference

/// A caption's box and first size as the screens give them, and the look of its field.
struct Place {
    std::string_view key;
    double width;
    double height;
    double size;
    int maxLine;
    bool wrap = false;
    double outline = 0;
    // Multiplies the measured width before the comparison, so 1.1 counts a text as a tenth wider.
    double widthFactor = 1;
};

const std::vector<Place>& places() {
    using Table = LocalizationGAMETITLE;
    static const std::vector<Place> list{
        {Table::IDS_TR_PLAY, 200, 64, 40, 1},
        {Table::IDS_TR_CHOOSE_CHARACTER, 600, 110, 40, 2, false, 3},
        {Table::IDS_TR_BACK, 120, 70, 24, 2},
        {Table::IDS_TR_MEDIUM, 220, 60, 32, 1, false, 0, 1.1},
        {Table::IDS_TR_MORE_GAMES, 200, 50, 26, 1, false, 2},
        {Table::IDS_TR_SHOW, 150, 60, 34, 1, false, 3},
        {Table::IDS_TR_CHOOSE_A_SLOT, 700, 120, 60, 3, true, 4},
        {Table::IDS_TR_CONTINUE, 350, 110, 56, 2, true, 4},
        {Table::IDS_TR_NEW, 350, 110, 56, 2, true, 4, 1.1},
        {Table::IDS_TR_EXIT_THE_GAME, 420, 60, 34, 1},
        {Table::IDS_TR_RESUME_THE_GAME, 300, 60, 34, 1, false, 2},
        {Table::IDS_TR_RATE_US_IF_YOU_LIKE_THIS_GAME, 260, 80, 30, 3},
        {Table::IDS_TR_PLEASE_WAIT, 300, 40, 22, 1},
    };
    return list;
}

TextField& fieldFor(const Place& place) {
    TextField& field = captionField({0, 0, place.width, place.height}, place.size);
    field.setWordWrap(place.wrap);
    field.setOutline({0, place.outline});
    return field;
}

class FittedCaptionsTest : public testing::TestWithParam<LanguageRow> {
protected:
    TempDir dataDir;
    LanguageRun run{dataDir.path()};
};

TEST_P(FittedCaptionsTest, ComeOutAsWhenMeasuredAfterEachCharacter) {
    struct Dictionary : LocalizationDictionary {
        using LocalizationDictionary::parseAndFillDic;
    } dictionary;
    dictionary.parseAndFillDic(
        decodeTextFile(readTextFile(LocalizationGAMETITLE::FILE_PREFIX, GetParam().fileSuffix)));
    for (const Place& place : places()) {
        // The case rule runs before the fit because capitals differ in width from small letters. A
        // missing key gives both fits an empty text.
        const std::string text = applyCaseRule(dictionary.getTxt(place.key).value_or(""), CaseRule::CASE_UP);
        const TextFormat format{.size = place.size, .bold = true, .align = TextAlign::Center};
        const FitRequest request{place.maxLine, place.size + 1, place.widthFactor};
        TextField& expected = fieldFor(place);
        reference::fitText(expected, text, format, request);
        TextField& fitted = fieldFor(place);
        fitText(fitted, text, format, request);
        // The text includes the breaks put in, so this also compares where the lines end.
        EXPECT_EQ(fitted.text(), expected.text()) << place.key;
        EXPECT_EQ(*fitted.defaultFormat().size, *expected.defaultFormat().size) << place.key;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FittedCaptionsTest, testing::ValuesIn(LANGUAGE_TABLE),
                         [](const auto& row) { return std::string(row.param.fileSuffix); });

/// Texts from outside, as long as a server may send them: each fit must end in a short time.
struct LongText {
    std::string_view name;
    std::string text;
    int maxLine;
    bool wrap;
};

void PrintTo(const LongText& text, std::ostream* out) {
    *out << text.name;
}

constexpr std::size_t CAPTION = 1000;
constexpr std::size_t MEGABYTE = 1 << 20;
/// Ten times what a fit of the longest text costs on a busy machine: a budget for a hang, not a timing.
constexpr auto FIT_BUDGET = std::chrono::seconds(1);

class LongCaptionTest : public testing::TestWithParam<LongText> {
protected:
    TempDir dataDir;
    LanguageRun run{dataDir.path()};
};

TEST_P(LongCaptionTest, FitsInShortTimeAndShowsAFewLinesAtMost) {
    TextField& field = captionField({0, 0, 200, 40}, 15);
    field.setWordWrap(GetParam().wrap);
    // The clock starts once the field is set up, so only the fit is timed.
    const auto start = std::chrono::steady_clock::now();
    fitText(field, GetParam().text, {.size = 15, .bold = true},
            {.maxLine = GetParam().maxLine, .firstSize = 15});
    EXPECT_LT(std::chrono::steady_clock::now() - start, FIT_BUDGET);
    // The megabyte texts pass this only if the fit cuts them.
    EXPECT_LE(field.text().size(), 4096U);
    // No break may fall within the first 20 bytes. In the Arabic name they end inside a two-byte
    // letter, which a comparison by bytes allows.
    EXPECT_THAT(field.text(), testing::StartsWith(GetParam().text.substr(0, 20)));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LongCaptionTest,
    testing::Values(LongText{"name_of_one_word", repeated("abcdefghij", CAPTION), 1, false},
                    LongText{"name_of_words", repeated("Super Bike Wash ", CAPTION), 1, false},
                    LongText{"name_in_a_wrapping_box", repeated("Super Bike Wash ", CAPTION), 3, true},
                    LongText{"arabic_name", repeated("غسيل الدراجة ", CAPTION), 2, false},
                    LongText{"megabyte_word", repeated("x", MEGABYTE), 1, false},
                    LongText{"megabyte_of_lines", repeated("a line\n", MEGABYTE), 3, true}),
    [](const auto& text) { return std::string(text.param.name); });

} // namespace
} // namespace brimlo
