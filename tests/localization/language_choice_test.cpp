/*
 * Checks which language a run starts with and what a choice leaves behind for the next run. Most
 * tests play several runs over one data folder: an inner block ends the first run, and the next
 * one reads what it stored. A usable stored code comes before the device's language, and a code
 * that no row has leads to the default row. Choices are made by taps on the real picker, and the
 * game's table and the service's are both asked, since they must agree.
 */
#include "localization/loc_zentiq.h"
#include "localization/localization_gametitle.h"
#include "localization_fixture.h"

#include <gmock/gmock.h>

#include <tuple>

namespace brimlo {
namespace {

struct DeviceCase {
    std::string device;
    std::string iconLabel;
};

void PrintTo(const DeviceCase& device, std::ostream* out) {
    *out << device.device << " gives " << device.iconLabel;
}

class DeviceLanguageTest : public testing::TestWithParam<DeviceCase> {};

// Several rows can share a code, and the last one wins: "en" gives en_uk although en_us has that
// code too, and "ar" gives Arabic, not Argentine Spanish.
TEST_P(DeviceLanguageTest, ChoosesTheLastRowWithTheDeviceCode) {
    TempDir dataDir;
    LanguageRun run(dataDir.path(), GetParam().device);
    EXPECT_EQ(LocalizationGAMETITLE::instance().currentLanguage()->iconLabel, GetParam().iconLabel);
    EXPECT_EQ(LocZENTIQ::INS().currentLanguage()->iconLabel, GetParam().iconLabel);
}

// Script and region are dropped, so "zh-Hans-CN" counts as zh. For "xx" there is no row, and the
// default en_us is taken, which is not the row that "en" gives.
INSTANTIATE_TEST_SUITE_P(Devices, DeviceLanguageTest,
                         testing::Values(DeviceCase{"ar", "ar"}, DeviceCase{"en", "en_uk"},
                                         DeviceCase{"zh-Hans-CN", "zh"}, DeviceCase{"pt-BR", "pt"},
                                         DeviceCase{"de", "de"}, DeviceCase{"xx", "en_us"}));

TEST(LanguageChoiceTest, TheStoredCodeComesBeforeTheDeviceAndAnEmptyOneCountsAsNone) {
    TempDir dataDir;
    {
        // The block destroys this run before the next one opens the same folder.
        LanguageRun run(dataDir.path());
        run.languageStore().data() = {{"loc", "de"}};
        run.languageStore().flush();
    }
    {
        LanguageRun run(dataDir.path(), "fr");
        EXPECT_EQ(LocalizationGAMETITLE::instance().currentLanguage()->iconLabel, "de");
        run.languageStore().data() = {{"loc", ""}};
        run.languageStore().flush();
    }
    LanguageRun run(dataDir.path(), "fr");
    EXPECT_EQ(LocalizationGAMETITLE::instance().currentLanguage()->iconLabel, "fr");
}

// Anything may stand in a store edited by hand: what is no text counts as none, and a long text is cut.
TEST(LanguageChoiceTest, AStoredValueOfAnotherKindOrLengthChoosesAsItsFirstTwoLetters) {
    // 10 << 20 is 10,485,760 characters.
    const std::string huge(10 << 20, 'x');
    // The number and the array are no text, so the device's "fr" decides. "de" with its long tail
    // is cut to "de", and its flag matches no row. The long run of x is cut to "xx", which is a
    // text but has no row, so the default comes out and not the device's language.
    for (const auto& [code, flag, chosen] :
         {std::tuple{Json(-1), Json(1e300), "fr"}, std::tuple{Json("de" + huge), Json(huge), "de"},
          std::tuple{Json(huge), Json("x"), "en_us"}, std::tuple{Json::array({"de"}), Json(), "fr"}}) {
        TempDir dataDir;
        {
            LanguageRun run(dataDir.path());
            run.languageStore().data() = {{"loc", code}, {"locIcon", flag}};
            run.languageStore().flush();
        }
        LanguageRun run(dataDir.path(), "fr");
        EXPECT_EQ(LocalizationGAMETITLE::instance().currentLanguage()->iconLabel, chosen)
            << code.dump().substr(0, 9);
    }
}

TEST(LanguageChoiceTest, ACodeStoredWithoutAFlagChoosesTheLastRowWithIt) {
    TempDir dataDir;
    {
        LanguageRun run(dataDir.path());
        // Argentine Spanish and Arabic both have this code; with no flag to tell them apart, the
        // last row is taken.
        run.languageStore().data() = {{"loc", "AR"}};
        run.languageStore().flush();
    }
    LanguageRun run(dataDir.path());
    EXPECT_EQ(LocalizationGAMETITLE::instance().currentLanguage()->iconLabel, "ar");
}

class ChosenTwinTest : public testing::TestWithParam<std::string> {};

// Argentine Spanish and American English share their codes with Arabic and British English; the stored
// flag brings each back, in the game's table and the service's.
TEST_P(ChosenTwinTest, ComesBackAfterARestart) {
    const std::string iconLabel = GetParam();
    TempDir dataDir;
    std::string moreGames;
    {
        // The device speaks German, so a twin that comes back can only come from the store.
        LanguageRun run(dataDir.path(), "de");
        McComboBox& picker = *placePickerHost().locBox();
        chooseByTaps(run, picker, iconLabel);
        ASSERT_EQ(LocalizationGAMETITLE::instance().currentLanguage()->iconLabel, iconLabel);
        // Copied into a string of the test, because it is compared after this run has ended.
        moreGames = *LocalizationGAMETITLE::instance().getTxt(LocalizationGAMETITLE::IDS_TR_MORE_GAMES);
    }
    LanguageRun run(dataDir.path(), "de");
    EXPECT_EQ(LocalizationGAMETITLE::instance().currentLanguage()->iconLabel, iconLabel);
    // Compares a text too, so that the right label over the other twin's texts would be noticed.
    EXPECT_EQ(LocalizationGAMETITLE::instance().getTxt(LocalizationGAMETITLE::IDS_TR_MORE_GAMES), moreGames);
    EXPECT_EQ(LocZENTIQ::INS().currentLanguage()->iconLabel, iconLabel);
}

// Both of each pair are needed: ar and en_uk would come back by the code alone, as the last rows
// with it, while es_ar and en_us need the flag.
INSTANTIATE_TEST_SUITE_P(Twins, ChosenTwinTest, testing::Values("es_ar", "ar", "en_us", "en_uk"));

TEST(LanguageChoiceTest, TheStoreKeepsTheCodeAndTheFlag) {
    TempDir dataDir;
    LanguageRun run(dataDir.path(), "de");
    chooseByTaps(run, *placePickerHost().locBox(), "es_ar");
    EXPECT_EQ(run.languageStore().data(), Json({{"loc", "AR"}, {"locIcon", "es_ar"}}));
}

TEST(LanguageChoiceTest, TheServiceFollowsTheGamesChoiceAtItsNextScreen) {
    TempDir dataDir;
    LanguageRun run(dataDir.path(), "en");
    LocZENTIQ& service = LocZENTIQ::INS();
    chooseByTaps(run, *placePickerHost().locBox(), "es_ar");
    // The service's table was made before the choice, so it has to choose again to pick up what
    // the game stored.
    service.loadCookiesOrUseOSlangOrSetDefault();
    EXPECT_EQ(service.getTxt(LocZENTIQ::IDS_TR_MORE_GAMES), "Más juegos");
    EXPECT_EQ(service.currentLanguage()->iconLabel, "es_ar");
}

TEST(LanguageTableTest, NamesEachLanguageInItsOwnTongue) {
    TempDir dataDir;
    LanguageRun run(dataDir.path());
    const auto& rows = LocalizationGAMETITLE::instance().languages();
    // The row numbers below depend on the order of the table; a row put in or moved changes them.
    ASSERT_EQ(rows.size(), 27U);
    EXPECT_EQ(rows[14].longName, "język polski");
    // Two rows may bear the same name, so a long name does not identify a language.
    EXPECT_EQ(rows[4].longName, rows[11].longName);
    EXPECT_THAT(run.traces(), testing::Contains("[Localization v1.73]"));
    // Called for its effect: the service's table writes its version trace when it is first made.
    LocZENTIQ::INS();
    EXPECT_THAT(run.traces(), testing::Contains("[LocalizationZen v1.73]"));
}

} // namespace
} // namespace brimlo
