/*
 * Checks how consent readings become the fields of an ad request. The table runs each reading
 * through fresh settings and compares flags, test devices and the traced reason. The rating test
 * instead keeps one settings object across calls, because an empty gate falls back on what the
 * call before it left.
 */
#include "ads/ad_request_settings.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

// Given to the settings and expected back in every request, in this order.
const std::vector<std::string> DEVICES{"0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210",
                                       "00112233445566778899aabbccddeeff"};

// All flags start false, so a case names only the one it expects and the test still checks that
// the others stay off.
struct Expected {
    bool underAge = false;
    bool childDirected = false;
    bool nonPersonalised = false;
    // The text without its "[AdMob] " prefix, which the test adds before looking for the whole
    // line.
    std::string trace{};
};

struct FlagCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    ConsentReading consent;
    Expected expected;
};

class AdRequestFlags : public testing::TestWithParam<FlagCase> {
protected:
    TestRun run;
};

TEST_P(AdRequestFlags, TagOrMarkFollowsTheFirstRuleThatApplies) {
    AdRequestSettings settings(DEVICES);
    const AdRequest request = settings.buildAdRequest(GetParam().consent);
    const Expected& expected = GetParam().expected;
    EXPECT_EQ(request.tagForUnderAgeOfConsent, expected.underAge);
    EXPECT_EQ(request.tagForChildDirectedTreatment, expected.childDirected);
    EXPECT_EQ(request.nonPersonalised, expected.nonPersonalised);
    EXPECT_EQ(request.testDevices, DEVICES);
    EXPECT_THAT(run.log.traces, testing::Contains("[AdMob] " + expected.trace));
}

// Several cases set two marks at once to fix the order of the rules: coppaEU beats coppa, coppa
// beats coppaWR, and coppaWR applies even when iba is true. With iba false, fundingChoice leads to
// normal ads unless skipFundingChoice is set too.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, AdRequestFlags,
    testing::Values(FlagCase{"UnderAgeOfConsentWinsOverTheUsRule",
                             {.coppaEU = true, .coppa = true},
                             {.underAge = true, .trace = "tag for under age for consent ads served"}},
                    FlagCase{"UsChildRule",
                             {.coppa = true, .coppaWR = true},
                             {.childDirected = true, .trace = "child directed ads served for USA"}},
                    FlagCase{"WorldChildRuleEvenWithInterestBasedAds",
                             {.coppaWR = true, .iba = true},
                             {.nonPersonalised = true, .trace = "NPA served for world"}},
                    FlagCase{"RefusedWithoutTheConsentForm",
                             {.iba = false},
                             {.nonPersonalised = true, .trace = "NPA Old Consent Setup"}},
                    FlagCase{"RefusedWithTheConsentFormSkipped",
                             {.iba = false, .fundingChoice = true, .skipFundingChoice = true},
                             {.nonPersonalised = true, .trace = "NPA Old Consent Setup"}},
                    FlagCase{"TheConsentFormDecides",
                             {.iba = false, .fundingChoice = true},
                             {.trace = "normal ads served"}},
                    FlagCase{"Allowed", {.iba = true}, {.trace = "normal ads served"}}),
    [](const auto& info) { return info.param.name; });

TEST(AdRequestRating, AGateWithoutARatingKeepsThePreviousOne) {
    TestRun run;
    AdRequestSettings settings(DEVICES);
    // Every call shares the same settings, so the order of the expectations below matters.
    const auto rated = [&](std::string gate) {
        return settings.buildAdRequest({.contentRating = std::move(gate)}).maxContentRating;
    };
    // Before any gate has named a rating, T applies.
    EXPECT_EQ(rated(""), ContentRating::T);
    EXPECT_EQ(rated("PG"), ContentRating::PG);
    EXPECT_EQ(rated(""), ContentRating::PG);
    EXPECT_EQ(rated("MA"), ContentRating::MA);
    // An unknown gate is not the same as an empty one: it replaces MA with Unspecified, and the
    // next empty gate keeps that.
    EXPECT_EQ(rated("X"), ContentRating::Unspecified);
    EXPECT_EQ(rated(""), ContentRating::Unspecified);
    EXPECT_EQ(rated("G"), ContentRating::G);
}

} // namespace
} // namespace brimlo
