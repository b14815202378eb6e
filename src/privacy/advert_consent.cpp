/*
 * Runs the consent platform's steps in turn, information update, form loading and form display,
 * and dispatches COMPLETED when the chain ends, early or not. Answers carry a request number, so
 * one from a superseded or timed-out request is ignored. The stored consent texts and the region
 * and age flags then decide which advert uses count as supported.
 */
#include "privacy/advert_consent.h"

#include "platform/log.h"
#include "platform/phone_services.h"
#include "privacy/consent_flags.h"
#include "privacy/privacy_policy.h"
#include "runtime/runtime.h"

#include <memory>
#include <stdexcept>

namespace brimlo {

namespace {

constexpr int INIT_KEY = 0xc0de;
constexpr int NO_STATUS = -1;

struct TheRights {
    std::unique_ptr<AdvertConsent> rights;
    EventDispatcher channel;
};

TheRights& held() {
    return runtime().single<TheRights>();
}

ConsentPlatform& platform() {
    return runtime().platform().phone.consent;
}

void trace(const std::string& line) {
    runtime().platform().log.trace("[AdvertConsent] " + line);
}

} // namespace

void AdvertConsent::init() {
    if (held().rights)
        return;
    held().rights = std::make_unique<AdvertConsent>(INIT_KEY);
}

AdvertConsent& AdvertConsent::instance() {
    if (!held().rights)
        throw std::logic_error("Call init method first");
    return *held().rights;
}

bool AdvertConsent::exists() {
    return held().rights != nullptr;
}

EventDispatcher& AdvertConsent::channel() {
    return held().channel;
}

bool AdvertConsent::isSupported() {
    return platform().isSupported();
}

AdvertConsent::AdvertConsent(int key) {
    if (key != INIT_KEY)
        throw std::logic_error("Instantiate with init() first");
    m_ageToConsent = !consent_flags::anyChildFlag();
    m_gdprSupported = consent_flags::approximativeRegion() == "EU";
    // An unknown region does not equal "EU", so without child flags everything is enabled there
    // too.
    m_allEnabled = !m_gdprSupported && m_ageToConsent;
    loadTFCSettings();
    trace("country code : " + consent_flags::approximativeRegion().value_or("null"));
}

// Reads one character per purpose, the first into index 0. "101" gives true, false, true and
// leaves the rest false; characters beyond the array are ignored, and an empty text gives all
// false.
AdvertConsent::Purposes AdvertConsent::getPurposes(std::string_view purposeStr) {
    Purposes purposes{};
    for (std::size_t i = 0; i < purposes.size() && i < purposeStr.size(); ++i)
        purposes[i] = purposeStr[i] == '1';
    return purposes;
}

void AdvertConsent::loadTFCSettings() {
    const ApplicationService& application = runtime().platform().phone.application;
    if (!application.isSupported())
        return;
    setPublisherConsent(application.defaultsText("IABTCF_PublisherConsent"));
    setPublisherLegitimateInterest(application.defaultsText("IABTCF_PublisherLegitimateInterests"));
    setAdvertSpecialFeatures(application.defaultsText("IABTCF_SpecialFeaturesOptIns"));
}

// Stays at -1 until loadConsent() has asked a supported platform, even if the platform already
// holds a status.
int AdvertConsent::consentStatus() const {
    return isSupported() && m_asked ? platform().consentStatus() : NO_STATUS;
}

void AdvertConsent::complete() {
    channel().dispatch(Event(COMPLETED));
}

// Called once for each step, so the update and the form load each get the full PATIENCE; the
// cancel leaves only the newest timer running.
void AdvertConsent::awaitPlatform() {
    Scheduler& scheduler = runtime().scheduler();
    scheduler.cancel(m_patience);
    m_patience = scheduler.after(this, PATIENCE, [this] {
        // A later answer belongs to a request that has ended.
        ++m_request;
        trace("no answer from the consent platform; going on without it");
        complete();
    });
}

// A stale answer returns before the cancel, because the timer may by then belong to a newer
// request.
bool AdvertConsent::answered(int request) {
    if (request != m_request)
        return false;
    runtime().scheduler().cancel(m_patience);
    return true;
}

void AdvertConsent::loadConsent(int showContentStatus) {
    m_showStatus = showContentStatus;
    if (!isSupported()) {
        loadTFCSettings();
        complete();
        return;
    }
    m_asked = true;
    const bool underAge = consent_flags::approximativeRegion() == "EU" && !m_ageToConsent;
    if (underAge)
        runtime().platform().log.trace("[AdvertConsent] setTagForUnderAgeOfConsent() : true");
    const int request = ++m_request;
    awaitPlatform();
    platform().requestInfoUpdate(underAge, [this, request](const ConsentPlatform::InfoUpdate& update) {
        if (answered(request))
            onInfoUpdated(update.ok, update.errorCode, update.message);
    });
}

void AdvertConsent::onInfoUpdated(bool ok, int errorCode, const std::string& message) {
    if (!ok) {
        trace("ERROR: [" + std::to_string(errorCode) + "] " + message);
        complete();
        return;
    }
    trace("SUCCESS: _consentInformation Success");
    if (!platform().formAvailable()) {
        trace("FAILED: consent NOT Available");
        loadTFCSettings();
        complete();
        return;
    }
    trace("SUCCESS: consent Available");
    const int request = m_request;
    awaitPlatform();
    platform().loadForm([this, request](bool loaded) {
        if (answered(request))
            onFormLoaded(loaded);
    });
}

void AdvertConsent::onFormLoaded(bool loaded) {
    if (!loaded) {
        complete();
        return;
    }
    const int status = platform().consentStatus();
    trace("consentLoadFormSuccessHandler() consent status returned : " + std::to_string(status));
    // The form is shown only when the platform's status equals the one passed to loadConsent();
    // otherwise the chain ends with the stored settings reread.
    if (status != m_showStatus) {
        loadTFCSettings();
        complete();
        return;
    }
    showConsentForm();
}

// No timer runs while the form is open, since answered() cancelled the last one, so the user may
// take any time over it.
void AdvertConsent::showConsentForm() {
    const int request = m_request;
    platform().showForm([this, request] {
        if (request == m_request)
            onFormDismissed();
    });
}

// Sets int_agree to 1 however the form was answered, as the dismissal carries no choice. The form
// has written its texts by now, so they are reread before listeners hear of completion.
void AdvertConsent::onFormDismissed() {
    PrivacyPolicy::INS().setGlobalValue("int_agree", consent::Value(std::int32_t{1}));
    loadTFCSettings();
    complete();
}

// With the flags as the constructor sets them, the first and last terms together cover everything
// outside the EU: no child flag satisfies the first, a child flag the last.
bool AdvertConsent::storageSupported() const {
    return m_allEnabled || (grownUpInRegion() && purposeOne()) || (!m_gdprSupported && !m_ageToConsent);
}

bool AdvertConsent::createPersonalisedAdsSupported() const {
    return m_allEnabled || (grownUpInRegion() && storageSupported() && m_publisherLegitimateInterest[2]) ||
           (!m_gdprSupported && !m_ageToConsent);
}

bool AdvertConsent::selectPersonalisedAdsSupported() const {
    return m_allEnabled ||
           (grownUpInRegion() && storageSupported() && basicAdsSupported() &&
            m_publisherLegitimateInterest[3]) ||
           (!m_gdprSupported && !m_ageToConsent);
}

// Unlike the tests above, this has no term that admits a child outside the EU as such;
// isUniqueIdAnalyticsAllowed() alone can also make it true.
bool AdvertConsent::measureAdPerformanceSupported() const {
    return m_allEnabled || (grownUpInRegion() && storageSupported() && m_publisherLegitimateInterest[6]) ||
           consent_flags::isUniqueIdAnalyticsAllowed();
}

} // namespace brimlo
