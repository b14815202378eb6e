/*
 * Checks how a text gets its letter case, how it is fitted into its field, and how it is refitted
 * when the language changes. The case rules are tried alone on plain strings; the other tests bind
 * a field to a key with lcTxt, then read back its text, font size and measured extent. A language
 * change goes through the store and redraws the fields bound so far, so a test binds first and
 * switches afterwards. Fields and tables use the current runtime, which means a LanguageRun must
 * exist before either.
 */
#include "localization/case_rule.h"
#include "localization/localization_gametitle.h"
#include "localization_fixture.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

struct CaseCase {
    std::string text;
    std::string_view rule;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case with it, so it must
// stay in the namespace of CaseCase.
void PrintTo(const CaseCase& rule, std::ostream* out) {
    *out << rule.rule << " of \"" << rule.text << '"';
}

class CaseRuleTest : public testing::TestWithParam<CaseCase> {};

TEST_P(CaseRuleTest, MapsTheLetters) {
    EXPECT_EQ(applyCaseRule(GetParam().text, GetParam().rule), GetParam().expected);
}

// The less obvious cases: ß becomes two letters, so a result can be longer than its source;
// raising the first letter passes over leading spaces; raising every word works after a space but
// not after a line break; an unknown rule leaves the text alone.
INSTANTIATE_TEST_SUITE_P(
    Rules, CaseRuleTest,
    testing::Values(CaseCase{"Choose a slot", CaseRule::CASE_UP, "CHOOSE A SLOT"},
                    CaseCase{"straße", CaseRule::CASE_UP, "STRASSE"},
                    CaseCase{"icon", CaseRule::CASE_UP, "ICON"},
                    CaseCase{"Wähle EIN Level", CaseRule::CASE_LOW, "wähle ein level"},
                    CaseCase{"exit the game?", CaseRule::CASE_UP_FIRST, "Exit the game?"},
                    CaseCase{"  éclair au chocolat", CaseRule::CASE_UP_FIRST, "  Éclair au chocolat"},
                    CaseCase{"rate  and\ncomment", CaseRule::CASE_UP_FIRST_ALL, "Rate  And\ncomment"},
                    CaseCase{"mIxEd", CaseRule::CASE_NO, "mIxEd"},
                    CaseCase{"mIxEd", "caseSomething", "mIxEd"}));

struct CaptionFitTest : testing::Test {
    void change(const std::string& code) { table.switchTo(code); }
    // The size is optional in a format. Reading it here relies on captionField having set one.
    double sizeOf(const TextField& field) const { return *field.format().size; }

    TempDir dataDir;
    // Must stand before table, whose constructor already opens the language store of the running
    // runtime.
    LanguageRun run{dataDir.path()};
    // The English file begins with a byte order mark, which must not become part of the key WORD.
    // The run's device language is "en", so English is the language at the start of each test.
    FixtureTable table{{{"\xEF\xBB\xBFWORD=Wonderful\r\nPHRASE=Choose your bicycle\r\nSHORT=OK\r\n", "EN"},
                        {"WORD=Underbar\r\nPHRASE=Välj din cykel\r\nSHORT=OK\r\n", "SV"},
                        {"WORD=Formidable\r\nSHORT=OK\r\n", "FR"}}};
};

TEST_F(CaptionFitTest, AWordTooWideShrinksOntoOneLine) {
    TextField& field = captionField({100, 100, 60, 30}, 20);
    table.lcTxt(field, "WORD", 1);
    EXPECT_EQ(field.text(), "Wonderful");
    // The fit keeps 5 units free, so in a box 60 wide the text may measure at most 55.
    EXPECT_LE(field.textWidth() + 5, 60);
    EXPECT_LT(sizeOf(field), 20);
    EXPECT_TRUE(*field.format().bold);
}

TEST_F(CaptionFitTest, APhraseBreaksAtSpacesWithinItsLineLimit) {
    TextField& field = captionField({100, 100, 110, 70}, 16);
    table.lcTxt(field, "PHRASE", 2, Localization::CASE_UP);
    EXPECT_EQ(field.lineCount(), 2);
    // Either break keeps to two lines; which one comes out depends on the measured widths, so both
    // are accepted.
    EXPECT_THAT(field.text(), testing::AnyOf("CHOOSE YOUR\nBICYCLE", "CHOOSE\nYOUR BICYCLE"));
    EXPECT_LE(field.textWidth() + 5, 110);
    EXPECT_LE(field.textHeight() + 5, 70);
}

TEST_F(CaptionFitTest, AShortTextIsDrawnOnePointLargerAndCentredOnItsPlace) {
    TextField& field = captionField({100, 100, 200, 40}, 12);
    table.lcTxt(field, "SHORT", 1);
    // The field asks for 12 and "OK" has ample room in 200 by 40, so it is drawn at 13.
    EXPECT_EQ(sizeOf(field), 13);
    // The box runs from 100 to 140, so its middle is 120. The test measures the middle of the
    // text, not of the field, whose position the fit may change.
    EXPECT_NEAR(field.y() + TextField::GUTTER + field.textHeight() / 2, 120, 0.5);
}

TEST_F(CaptionFitTest, AMissingTextShowsTheKeyBetweenMarksInItsCase) {
    TextField& field = captionField({0, 0, 400, 40});
    table.lcTxt(field, "IDS_TR_NOWHERE", 1, Localization::CASE_LOW);
    // The case rule is applied to the missing key as well, hence the small letters.
    EXPECT_EQ(field.text(), "!!!ids_tr_nowhere!!!");
}

TEST_F(CaptionFitTest, TheFirstBindingOfAFieldHolds) {
    TextField& field = captionField({0, 0, 400, 40});
    table.lcTxt(field, "SHORT", 1);
    // The second call changes neither the key nor the case of a field that is already bound.
    table.lcTxt(field, "WORD", 1, Localization::CASE_UP);
    EXPECT_EQ(field.text(), "OK");
}

TEST_F(CaptionFitTest, ALanguageChangeRefitsEveryCaptionWithItsSizeOffset) {
    TextField& word = captionField({0, 0, 60, 30}, 20);
    TextField& area = captionField({0, 100, 300, 30});
    table.lcTxt(word, "WORD", 1, Localization::CASE_UP);
    // This text is not looked up in a table, so only its size follows the language.
    table.writeInArea(area, "fixed text", 1, 14);
    const double englishArea = sizeOf(area);

    change("SV");
    EXPECT_EQ(word.text(), "UNDERBAR");
    EXPECT_EQ(sizeOf(area), englishArea - 2);
    change("FR");
    // Each offset counts from the size first asked for: Swedish takes 2 off and French 1. Were
    // they added up, French after Swedish would be 3 smaller and English would not return to its
    // first size.
    EXPECT_EQ(sizeOf(area), englishArea - 1);
    change("EN");
    EXPECT_EQ(word.text(), "WONDERFUL");
    EXPECT_EQ(sizeOf(area), englishArea);
}

/// A table with its rows in place that chooses a language only when asked.
class UnchosenTable : public Localization {
public:
    // Adds the row without choosing, unlike FixtureTable, so there is no current language until
    // choose().
    UnchosenTable() : Localization(SERVICE_ENGINE) { addLanguage("SHORT=OK\r\n", "EN", "EN", "EN"); }
    void choose() { loadCookiesOrUseOSlangOrSetDefault(); }
};

TEST_F(CaptionFitTest, AFieldBoundBeforeAnyLanguageStaysAsItWas) {
    UnchosenTable late;
    TextField& field = captionField({0, 0, 200, 40});
    field.setText("as drawn");
    // Without a current language lcTxt neither writes nor remembers the field, so a caller has to
    // bind after the first choice.
    late.lcTxt(field, "SHORT", 1);
    EXPECT_EQ(field.text(), "as drawn");

    late.choose();
    EXPECT_EQ(field.text(), "as drawn") << "the field was not bound, so the first language leaves it";
    TextField& later = captionField({0, 100, 200, 40});
    late.lcTxt(later, "SHORT", 1);
    EXPECT_EQ(later.text(), "OK");
}

TEST_F(CaptionFitTest, ACaptionThatLeftTheScreenIsNoLongerRedrawn) {
    TextField& field = captionField({0, 0, 200, 40});
    table.lcTxt(field, "WORD", 1);
    field.removeFromParent();
    field.discard();
    // A field still bound would now read "Underbar".
    change("SV");
    EXPECT_EQ(field.text(), "Wonderful");
}

// A stage stretched to a wide screen squeezes text relative to its height; widths are then measured
// with room to spare.
TEST_F(CaptionFitTest, AStageSqueezedSidewaysMeasuresWidthsTenPerCentWider) {
    TextField& plain = captionField({0, 0, 80, 40}, 20);
    table.lcTxt(plain, "WORD", 1);
    const double plainSize = sizeOf(plain);

    // Both fields have the same box width and starting size, so the screen shape is what makes the
    // difference.
    run.runtime.stage().setScreenSize(960, 768);
    TextField& squeezed = captionField({0, 100, 80, 40}, 20);
    table.lcTxt(squeezed, "WORD", 1);
    EXPECT_LT(sizeOf(squeezed), plainSize);
    // In a box 80 wide this leaves 75 / 1.1, about 68 units, for the measured text, where the
    // plain stage allows 75.
    EXPECT_LE(squeezed.textWidth() * 1.1 + 5, 80);
}

// The outline is stroked outside the letters; a caption fitted without it covered the icons of its button.
TEST(OutlinedCaptionTest, EveryShippedShowCaptionKeepsItsOutlineInsideItsBox) {
    TempDir dataDir;
    LanguageRun run{dataDir.path()};
    LocalizationGAMETITLE& table = LocalizationGAMETITLE::instance();
    auto& button = run.runtime.library().place<MovieClip>(run.runtime.stage(), "ShowButton", "btnShow");
    auto& caption = button.child<TextField>("txt");
    // Without an outline the bounds checked below would prove nothing about it.
    ASSERT_GT(caption.outline().width, 0);
    table.lcTxt(caption, LocalizationGAMETITLE::IDS_TR_SHOW, 1, Localization::CASE_UP);
    for (const char* code : {"EN", "DE", "FR", "RU", "HU", "AR", "TH", "HI"}) {
        SCOPED_TRACE(code);
        run.languageStore().data()[Localization::STORE_CODE] = code;
        // A flag left in the store could pick another row than the code does.
        run.languageStore().data().erase(Localization::STORE_FLAG);
        // Choosing again refits the caption, which was bound once before the loop.
        table.loadCookiesOrUseOSlangOrSetDefault();
        const Rect drawn = caption.paintBounds();
        EXPECT_GE(drawn.x, 0);
        EXPECT_LE(drawn.right(), caption.contentBounds().right());
    }
}

} // namespace
} // namespace brimlo
