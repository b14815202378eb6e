/*
 * Drives AdvertConsent with a table of consent situations and checks the rights it grants. For a
 * row, grantConsent applies the commands and the two strings to a fresh run, and after that the
 * rights are read from the shared AdvertConsent instance. A second test checks the purposes parser
 * alone.
 */
#include "support/consent_rights.h"

#include <gtest/gtest.h>

namespace brimlo {
namespace {

// The table fills the rows by position, so the order of the four flags matters as much as their
// values.
struct RightsCase {
    std::string_view name;
    std::string_view variables; ///< commands that set the consent variables
    std::string_view consent;   ///< the publisher consent string the form left
    std::string_view interests; ///< the legitimate-interest string
    bool storage, create, select, measure;
};

constexpr std::string_view GROWN_UP = "int_coppa=0; int_coppa_eu=0; int_coppa_wr=0; ";
constexpr std::string_view CHILD = "int_coppa=1; int_coppa_eu=0; int_coppa_wr=0; ";

class ConsentRightsTest : public testing::TestWithParam<RightsCase> {};

TEST_P(ConsentRightsTest, FollowRegionAgeAndThePublisherStrings) {
    const RightsCase& row = GetParam();
    TempDir data;
    TestRun run(assetsFolder(), data.path(), {.kind = DeviceKind::Android, .language = "en"});
    grantConsent(run, row.variables, row.consent, row.interests);

    const AdvertConsent& rights = AdvertConsent::instance();
    EXPECT_EQ(rights.storageSupported(), row.storage);
    EXPECT_EQ(rights.createPersonalisedAdsSupported(), row.create);
    EXPECT_EQ(rights.selectPersonalisedAdsSupported(), row.select);
    EXPECT_EQ(rights.measureAdPerformanceSupported(), row.measure);
    EXPECT_TRUE(rights.basicAdsSupported());
}

// The rows keep string views, so the joined texts need static storage; a temporary inside the
// table would be gone when the test reads it.
const std::string EU = "str_country=str_EU; ";
const std::string UID = "int_unique_id_analytics_allowed=1; ";
const std::string EU_GROWN_UP = EU + std::string(GROWN_UP);
const std::string EU_CHILD = EU + std::string(CHILD);
const std::string EU_GROWN_UP_UID = EU_GROWN_UP + UID;
const std::string CHILD_UID = std::string(CHILD) + UID;

// With the consent "0", the interests "1011" set flags 1, 3 and 4 and yield storage, create and
// select. "0011001" sets 3 and 4 as well but not 1, and then none of the four is granted. The last
// row shows that ten consents do not make up for missing interests.
INSTANTIATE_TEST_SUITE_P(
    Table, ConsentRightsTest,
    testing::Values(RightsCase{"OutsideGrownUp", GROWN_UP, "", "", true, true, true, true},
                    RightsCase{"OutsideChild", CHILD, "", "", true, true, true, false},
                    RightsCase{"OutsideChildWithAnalytics", CHILD_UID, "", "", true, true, true, true},
                    RightsCase{"EuGrownUpAccepting", EU_GROWN_UP, "1", "1111111111", true, true, true, true},
                    RightsCase{"EuGrownUpRefusing", EU_GROWN_UP, "0", "0", false, false, false, false},
                    RightsCase{"EuGrownUpRefusingWithAnalytics", EU_GROWN_UP_UID, "0", "0", false, false,
                               false, true},
                    RightsCase{"EuChild", EU_CHILD, "1", "1111111111", false, false, false, false},
                    RightsCase{"EuGrownUpByInterestsOnly", EU_GROWN_UP, "0", "1011", true, true, true, false},
                    RightsCase{"EuGrownUpInterestsWithoutStorage", EU_GROWN_UP, "0", "0011001", false, false,
                               false, false},
                    RightsCase{"EuGrownUpConsentIsNoInterest", EU_GROWN_UP, "1111111111", "1", true, false,
                               false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConsentPurposes, AreTenFlagsReadFromTheFirstTenCharacters) {
    using P = AdvertConsent::Purposes;
    EXPECT_EQ(AdvertConsent::getPurposes("1"), (P{true}));
    EXPECT_EQ(AdvertConsent::getPurposes("0111"), (P{false, true, true, true}));
    // The 1 stands in the eleventh place, past the last flag read.
    EXPECT_EQ(AdvertConsent::getPurposes("00000000001"), P{});
    EXPECT_EQ(AdvertConsent::getPurposes(""), P{});
    EXPECT_EQ(AdvertConsent::getPurposes("2"), P{});
}

} // namespace
} // namespace brimlo
