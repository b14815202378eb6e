/*
 * Drives the language picker with taps, pointer moves and ticks, and reads back its panel, its
 * caption and the chosen language. A tap on the caption starts the panel opening, and the fade
 * moves one step a tick, so tests let two ticks pass before they touch a flag. A tap on a flag
 * changes the language of LocalizationGAMETITLE, which in turn redraws the picker.
 */
#include "localization/localization_gametitle.h"
#include "localization_fixture.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

struct LanguagePickerTest : testing::Test {
    // Runs after each test body while run still exists, so any error logged along the way fails
    // the test.
    ~LanguagePickerTest() override { EXPECT_THAT(run.host.log.errors, testing::IsEmpty()); }

    McComboBox& picker() { return thePicker; }
    Point onPicker() { return centreOf(picker().child("txt")); }
    // Aims at the button's msk; a label without a button makes buttonFor throw.
    Point onFlag(std::string_view iconLabel) { return centreOf(buttonFor(picker(), iconLabel).msk()); }
    std::string chosen() { return LocalizationGAMETITLE::instance().currentLanguage()->iconLabel; }

    TempDir dataDir;
    // Each member from here on needs the one before it: the host is placed on this run's stage,
    // and the picker is taken from the host.
    LanguageRun run{dataDir.path(), "en"};
    LanguagePickerHost& host = placePickerHost();
    McComboBox& thePicker = *host.locBox();
};

TEST_F(LanguagePickerTest, ATapOpensThePanelOverTwoTicks) {
    run.tick();
    EXPECT_FALSE(picker().panelShown());
    run.tap(onPicker());
    run.tick();
    EXPECT_TRUE(picker().panelShown());
    // The fade gains 0.5 a tick, so it is half done now and complete after the next one.
    EXPECT_EQ(picker().panel().alpha(), 0.5);
    run.tick();
    EXPECT_EQ(picker().panel().alpha(), 1);
    EXPECT_EQ(picker().currentFrame(), 2);
}

TEST_F(LanguagePickerTest, ATapOnAFlagChangesTheLanguageAndClosesAtOnce) {
    run.tap(onPicker());
    run.tick(2);
    run.tap(onFlag("fr"));
    EXPECT_EQ(chosen(), "fr");
    EXPECT_FALSE(picker().panelShown());
    // Choosing skips the fade: no tick has passed since the tap.
    EXPECT_EQ(picker().panel().alpha(), 0);
    EXPECT_EQ(picker().child<TextField>("txt").text(), "FRANÇAIS");
    EXPECT_EQ(picker().child<MovieClip>("flag").currentLabel(), "fr");
    // The pointer still rests where the flag was; these ticks show that this does not open the
    // panel again.
    run.tick(3);
    EXPECT_FALSE(picker().panelShown());
}

TEST_F(LanguagePickerTest, ThePanelStaysOpenUnderThePointerAndFadesWhenItLeaves) {
    run.tap(onPicker());
    run.tick(2);
    run.runtime.pointerInput(PointerAction::Move, onFlag("ja"));
    run.tick(3);
    EXPECT_EQ(picker().panel().alpha(), 1);
    run.runtime.pointerInput(PointerAction::Move, {1000, 300});
    run.tick(2);
    EXPECT_EQ(picker().panel().alpha(), 0);
    // Two ticks bring alpha to 0, but the panel counts as shown until the third tick puts it away.
    EXPECT_TRUE(picker().panelShown());
    run.tick();
    EXPECT_FALSE(picker().panelShown());
}

// Rows are over 40 stage units high for a child's finger, and the whole panel fits above the picker.
TEST_F(LanguagePickerTest, TheOpenPanelFitsTheStageWithFingerSizedRows) {
    run.tap(onPicker());
    run.tick(2);
    const Rect row = buttonFor(picker(), "de").msk().stageBounds();
    EXPECT_GE(row.height, 40);
    const Rect all = picker().stageBounds();
    EXPECT_GE(all.y, 0);
    EXPECT_LE(all.bottom(), Stage::HEIGHT);
    for (const auto& button : picker().buttons())
        EXPECT_LT(button->stageBounds().bottom(), picker().child("txt").stageBounds().y);
}

TEST_F(LanguagePickerTest, ButtonNamesKeepTheirCaseAndShrinkInSwedish) {
    TextField& name = buttonFor(picker(), "de").txt();
    // The caption shows its language in capitals; the names on the buttons keep the case of the
    // table.
    EXPECT_EQ(name.text(), "deutsch");
    const double englishSize = *name.format().size;
    run.tap(onPicker());
    run.tick(2);
    run.tap(onFlag("sv"));
    EXPECT_EQ(*name.format().size, englishSize - 2);
}

TEST_F(LanguagePickerTest, ALaterHostTakesThePickerAndItStillWorks) {
    host.removeFromParent();
    host.discard();
    LanguagePickerHost& next = placePickerHost();
    // The picker passes from host to host, which is why the fixture's reference to it still holds
    // here, while host must not be used any more.
    ASSERT_EQ(next.locBox(), &picker());
    EXPECT_EQ(next.scaleX(), LanguagePickerHost::SCALE);
    run.tap(onPicker());
    run.tick(2);
    run.tap(onFlag("es_mx"));
    EXPECT_EQ(chosen(), "es_mx");
}

} // namespace
} // namespace brimlo
