/*
 * Builds each request from the consent flags in two independent steps, the content rating and then
 * the age or personalisation mark, and adds the test devices. The rating is remembered between
 * requests, so the result depends on earlier calls as well as on the reading passed in; the marks
 * depend on the reading alone.
 */
#include "ads/ad_request_settings.h"

#include "ads/advert_trace.h"
#include "boot/boot_up.h"

#include <array>
#include <utility>

namespace brimlo {

namespace {

constexpr std::array<std::pair<std::string_view, ContentRating>, 4> RATINGS{{
    {"T", ContentRating::T},
    {"PG", ContentRating::PG},
    {"G", ContentRating::G},
    {"MA", ContentRating::MA},
}};

} // namespace

ConsentReading ConsentReading::fromGate() {
    const BootUp& gate = BootUp::instance();
    return {.contentRating = gate.getContentRating(),
            .coppaEU = gate.isCoppaEU(),
            .coppa = gate.isCoppa(),
            .coppaWR = gate.isCoppaWR(),
            .iba = gate.isIBA(),
            .fundingChoice = gate.isFundingChoice(),
            .skipFundingChoice = gate.isSkipFundingChoice()};
}

AdRequest AdRequestSettings::buildAdRequest(const ConsentReading& consent) {
    AdRequest request;
    request.maxContentRating = rateContent(consent.contentRating);
    tagForAge(consent, request);
    request.testDevices = m_testDevices;
    return request;
}

// Starting from "T", a gate that says "PG" and then "" gives PG twice. An unknown rating stores
// "", so a following "" gives Unspecified again rather than the last known rating, until the gate
// names a known one.
ContentRating AdRequestSettings::rateContent(const std::string& gateRating) {
    if (!gateRating.empty() && gateRating != m_contentRating)
        m_contentRating = gateRating;
    const auto* known =
        std::ranges::find(RATINGS, m_contentRating, &std::pair<std::string_view, ContentRating>::first);
    // A rating the SDK does not know is kept as unspecified, and so is the next one that the gate leaves out.
    m_contentRating = known == RATINGS.end() ? "" : std::string(known->first);
    adTrace("Content Rating : " + (m_contentRating.empty() ? std::string("unspecified") : m_contentRating));
    return known == RATINGS.end() ? ContentRating::Unspecified : known->second;
}

// The first flag that holds decides, so a request gets at most one mark: with coppaEU and coppa
// both set, the under-age tag alone is sent.
void AdRequestSettings::tagForAge(const ConsentReading& consent, AdRequest& request) {
    if (consent.coppaEU) {
        request.tagForUnderAgeOfConsent = true;
        adTrace("tag for under age for consent ads served");
    } else if (consent.coppa) {
        request.tagForChildDirectedTreatment = true;
        adTrace("child directed ads served for USA");
    } else if (consent.coppaWR) {
        request.nonPersonalised = true;
        // Without iba, adverts stay personalised only if the funding choice applies and was not
        // skipped.
        adTrace("NPA served for world");
    } else if (!consent.iba && (!consent.fundingChoice || consent.skipFundingChoice)) {
        request.nonPersonalised = true;
        adTrace("NPA Old Consent Setup");
    } else {
        adTrace("normal ads served");
    }
}

} // namespace brimlo
