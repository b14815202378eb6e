/*
 * Checks how TextField shapes, measures, wraps, formats and paints text, and how a tap on a link
 * is reported. Most checks start from makeField, which gives a bold field of known size. Where the
 * measures alone prove little, paintedArea draws the field into a bitmap and finds the box of one
 * colour, to be compared with what the field says of itself. The long pages at the end put a time
 * limit on layout.
 */
#include "runtime/render/bitmap_data.h"
#include "runtime/text/text_field.h"
#include "runtime/text/unicode.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

#include <chrono>

namespace brimlo {
namespace {

constexpr double SIZE = 40;
constexpr Rgb RED = 0xFF0000;
constexpr Rgb BLUE = 0x0000FF;
// Latin with diacritics, Cyrillic, Arabic, Devanagari, Thai, Chinese, Japanese and Korean.
constexpr const char* SCRIPTS[] = {"PLAY čğłő", "ИГРАТЬ",   "العربية", "हिन्दी",
                                   "เล่นเกม",    "中文游戏", "あそぶ",  "한국어"};

std::shared_ptr<TextField> makeField(std::string_view text, double width = 400, double height = 100) {
    auto field = std::make_shared<TextField>();
    field->setSize(width, height);
    field->setDefaultFormat({.size = SIZE, .bold = true});
    field->setText(text);
    return field;
}

/// The box around the pixels of one colour, with the field drawn at its own size.
Rect paintedArea(const TextField& field, Rgb color = 0) {
    // The margin makes paint outside the field visible as well: picture column 45 counts as x =
    // -5. A field of 400 by 100 with 50 on each side just fills the picture.
    constexpr int MARGIN = 50;
    BitmapData picture(500, 200);
    picture.draw(field, Matrix::translation(MARGIN, MARGIN));
    Rect area;
    // Only pixels of exactly this colour count. The blended ones along soft edges are left out, so
    // the box may be slightly smaller than the letters, and the callers compare with a tolerance.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == (0xFF000000 | color))
                area = area.united({double(x - MARGIN), double(y - MARGIN), 1, 1});
    return area;
}

TEST(TextField, EveryScriptHasGlyphsAndSitsInTheMiddleOfTheSameLine) {
    const double lineHeight = makeField("A")->textHeight();
    for (const char* text : SCRIPTS) {
        StyledText styled;
        styled.append(text, TextFormat::standard());
        // The layout is built directly, without a box or wrapping, to ask whether any character
        // found no glyph.
        EXPECT_EQ(TextLayout(styled, std::nullopt, false).missingGlyphs(), 0) << text;

        const auto field = makeField(text);
        EXPECT_EQ(field->textHeight(), lineHeight) << text;
        // Letters differ in height and in how far they hang below the line, so their middle may
        // lie up to 40 / 5 = 8 units from that of the line.
        EXPECT_NEAR(paintedArea(*field).centre().y, TextField::GUTTER + lineHeight / 2, SIZE / 5) << text;
    }
}

TEST(TextField, ShapesJoinedScripts) {
    const auto arabic = makeField("ببب");
    // Letters that join take narrower forms than a letter alone, so three joined ones are less
    // wide than two single ones.
    EXPECT_LT(arabic->textWidth(), 2 * makeField("ب")->textWidth());
    // Arabic runs from right to left: the first character stands to the right of the third.
    EXPECT_GT(arabic->characterBox(0)->x, arabic->characterBox(2)->x);

    const double joined = arabic->textWidth();
    // A colour on the middle letter alone must not split the word for shaping, or the letters
    // would lose their joined forms and the width would change.
    arabic->setFormat({.color = RED}, 1, 2);
    EXPECT_DOUBLE_EQ(arabic->textWidth(), joined);

    // The first text has one character more, a sign that fuses both consonants into one narrower
    // shape.
    EXPECT_LT(makeField("क्ष")->textWidth(), makeField("कष")->textWidth());
}

TEST(TextField, MeasuresFollowTheFontSizeAndNeitherScaleNorBox) {
    const auto field = makeField("More games");
    const double width = field->textWidth();
    field->setScale(3);
    field->setWidth(60);
    // The width is that of the box in the field's own units: 60, not 180, at a scale of 3.
    EXPECT_DOUBLE_EQ(field->width(), 60);
    EXPECT_EQ(field->scaleX(), 3);
    EXPECT_EQ(field->textWidth(), width);

    field->setFormat({.size = SIZE / 2});
    EXPECT_DOUBLE_EQ(field->textWidth(), width / 2);
    field->setFormat({.size = -5});
    // A size of -5 counts as 1, so the width is a fortieth of that at size 40.
    EXPECT_DOUBLE_EQ(field->textWidth(), width / SIZE);

    field->setText("");
    // Empty text has no line at all, rather than one empty line.
    EXPECT_EQ(field->textWidth() + field->textHeight() + field->lineCount(), 0);
}

TEST(TextField, WrapsAlignsAndSizesItself) {
    const auto field = makeField("wash the bicycle\nnow", 220);
    EXPECT_EQ(field->lineCount(), 2);
    field->setWordWrap(true);
    // Character 17 is the "n" of "now", so only the last line is aligned right. Wrapping breaks
    // before "bicycle", which starts at character 9, and makes three lines of two.
    field->setFormat({.align = TextAlign::Right}, 17);
    EXPECT_EQ(field->lineCount(), 3);
    EXPECT_EQ(field->characterBox(9)->x, TextField::GUTTER);
    EXPECT_DOUBLE_EQ(field->characterBox(9)->y, field->characterBox(0)->bottom());
    EXPECT_NEAR(field->characterBox(19)->right(), 220 - TextField::GUTTER, 0.01);

    field->setAutoSize(AutoSize::Center);
    // With word wrap the width of 220 stays and only the height follows the text.
    EXPECT_EQ(field->bounds(), (Rect{0, 0, 220, field->textHeight() + 2 * TextField::GUTTER}));
    field->setWordWrap(false);
    EXPECT_DOUBLE_EQ(field->width(), field->textWidth() + 2 * TextField::GUTTER);
    // Without word wrap the width follows the text, and the box shrinks around its old middle, 220
    // / 2 = 110.
    EXPECT_DOUBLE_EQ(field->bounds().centre().x, 110);
}

TEST(TextField, RangesAndBoxesCountCharacters) {
    // Each of these letters takes two bytes in UTF-8, so an index counted in bytes would colour
    // the wrong ones.
    const auto field = makeField("ЖЖЖЖ");
    // The end is exclusive, so this colours characters 1 and 2. An end beyond the text, as 99
    // below, reaches to its last character, and an end before the start changes nothing.
    field->setFormat({.color = RED}, 1, 3);
    field->setFormat({.underline = true}, 2, 99);
    field->setFormat({.color = BLUE}, 3, -1);
    EXPECT_EQ(field->format(0), field->defaultFormat());
    EXPECT_EQ(field->format(2), field->defaultFormat().with({.underline = true, .color = RED}));
    EXPECT_EQ(field->format(3), field->defaultFormat().with({.underline = true}));

    const Rect red = paintedArea(*field, RED);
    EXPECT_NEAR(red.x, field->characterBox(1)->x, 4);
    EXPECT_NEAR(red.right(), field->characterBox(3)->x, 4);
    EXPECT_FALSE(field->characterBox(-1));
    EXPECT_FALSE(field->characterBox(4));
}

TEST(TextField, CutsOffOverflowButNotTheOutlineOfTextThatFits) {
    const auto field = makeField("MMMMMM\nM", 100, 60);
    EXPECT_LE(paintedArea(*field).right(), 100);
    EXPECT_LE(paintedArea(*field).bottom(), 60);

    field->setText("M");
    const Rect letter = paintedArea(*field);
    // The outline spreads 10 units beyond the letter, past the edge of the box if need be, while
    // the letter itself stays where it was.
    field->setOutline({BLUE, 10});
    EXPECT_NEAR(paintedArea(*field, BLUE).x, letter.x - 10, 1);
    EXPECT_NEAR(paintedArea(*field).x, letter.x, 1);
}

TEST(TextField, AClickOnALinkBubblesUpWithItsAddress) {
    TestRun run;
    Stage& stage = run.runtime.stage();
    TextField& field = stage.addChild(makeField(""));
    field.setPosition({100, 200});
    field.setScale(2);
    field.setHtmlText("see <a href='event:rules'>rules</a>");
    std::vector<std::string> followed;
    // Listens on the stage, not the field, so it hears the event only if that bubbles.
    stage.addListener(LinkEvent::LINK, {&stage, [&](LinkEvent& event) { followed.push_back(event.url()); }});

    // The text shown is "see rules", so character 8 is the last letter of the link and character 1
    // lies outside it.
    const Point link = field.localToGlobal(field.characterBox(8)->centre());
    run.tap(field.localToGlobal(field.characterBox(1)->centre()));
    // 100 units on the stage are 50 in the field at scale 2: past the last letter, but still on
    // its line and inside the box.
    run.tap(link + Point{100, 0});
    EXPECT_THAT(followed, testing::IsEmpty());
    run.tap(link);
    // The second tap on the link must add nothing, so the list keeps a single address.
    field.setPointerEnabled(false);
    run.tap(link);
    EXPECT_THAT(followed, testing::ElementsAre("event:rules"));
}

struct LongPage {
    std::string_view name;
    std::string text;
    bool html;
};

// GoogleTest finds this function by its name and signature and prints the parameter with it, which
// keeps a megabyte of text out of the messages.
void PrintTo(const LongPage& page, std::ostream* out) {
    *out << page.name;
}

class LongPageTest : public testing::TestWithParam<LongPage> {};

// A megabyte took minutes to wrap when it was one word. Ten times what it costs now on a busy machine.
TEST_P(LongPageTest, WrapsInShortTimeCutToTheLongestTextAndTracedOnce) {
    constexpr double WIDTH = 600;
    TestRun run;
    TextField field;
    field.setDefaultFormat({.size = 14});
    field.setWordWrap(true);
    field.setSize(WIDTH, WIDTH);
    const auto start = std::chrono::steady_clock::now();
    if (GetParam().html)
        field.setHtmlText(GetParam().text);
    else
        field.setText(GetParam().text);
    // Asking for the lines before the time is checked makes the measured time include the layout,
    // even if that is put off until it is needed.
    EXPECT_GT(field.lineCount(), 100);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    // Where a long word is cut into pieces, a line may take one more letter into the gutter.
    EXPECT_LE(field.textWidth(), WIDTH);
    EXPECT_LE(field.text().size(), TextField::LONGEST_TEXT);
    // validUtf8 would alter a text whose last letter was cut in half, so equality shows that the
    // cut fell between letters.
    EXPECT_EQ(validUtf8(field.text()), field.text());
    EXPECT_THAT(run.log.traces, testing::ElementsAre(testing::HasSubstr("cut to its first")));
}

constexpr std::size_t MEGABYTE = 1 << 20;

// The names become parts of test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, LongPageTest,
                         testing::Values(LongPage{"one_word", std::string(MEGABYTE, 'w'), false},
                                         LongPage{"one_word_of_two_byte_letters",
                                                  [] {
                                                      // The single byte in front puts every later letter
                                                      // at an odd offset, so a cut after an even number of
                                                      // bytes would fall inside a letter.
                                                      std::string text = "w";
                                                      while (text.size() < MEGABYTE)
                                                          text += "\u0436";
                                                      return text;
                                                  }(),
                                                  false},
                                         LongPage{"words",
                                                  [] {
                                                      std::string text;
                                                      while (text.size() < MEGABYTE)
                                                          text += "the page goes on ";
                                                      return text;
                                                  }(),
                                                  false},
                                         LongPage{"markup_of_one_word",
                                                  "<p>" + std::string(MEGABYTE, 'w') + "</p>", true}),
                         [](const auto& page) { return std::string(page.param.name); });

} // namespace
} // namespace brimlo
