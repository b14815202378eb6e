// Consent rights as the consent flow would leave them, without running its popups.
#pragma once

#include "privacy/advert_consent.h"
#include "privacy/privacy_clips.h"
#include "privacy/privacy_policy.h"
#include "runtime/services/stores.h"
#include "runtime/timeline/library.h"
#include "support/test_run.h"

#include <string_view>

namespace brimlo {

namespace consent_rights {

/// Every right holds.
inline constexpr std::string_view GROWN_UP = "int_coppa=0; int_coppa_eu=0; int_coppa_wr=0; ";
inline constexpr std::string_view CHILD = "int_coppa=1; int_coppa_eu=0; int_coppa_wr=0; ";
/// With the refusing strings below, no right holds.
inline constexpr std::string_view EU_GROWN_UP =
    "str_country=str_EU; int_coppa=0; int_coppa_eu=0; int_coppa_wr=0; ";
inline constexpr std::string_view REFUSING = "0";

} // namespace consent_rights

/// `variables` are commands that set the consent variables; `consent` and `interests` are the publisher
/// strings that the platform's consent form left.
inline void grantConsent(TestRun& run, std::string_view variables, std::string_view consent = "",
                         std::string_view interests = "") {
    bindPrivacyClips(run.runtime.library());
    run.phone.application.setSharedText("IABTCF_PublisherConsent", consent);
    run.phone.application.setSharedText("IABTCF_PublisherLegitimateInterests", interests);
    run.runtime.stores().open("zenEU").data() = {
        {"level", Json::array({Json::array({"int_agree", {{"int", 1}}})})},
        {"defaultSettingsData", "onStart:' " + std::string(variables) + "'"}};
    run.phone.application.useSharedDefaults();
    PrivacyPolicy::INS().init(run.runtime.stage(), 1280, 768);
    AdvertConsent::init();
}

} // namespace brimlo
