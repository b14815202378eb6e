/*
 * Decides from platform support, the authorisation status and the consent variables whether to ask
 * the identifier service, then stores the outcome and dispatches IDFA_RECEIVED. An undetermined
 * status may lead to the tracking prompt, whose answer takes the same path as a known status.
 * init() has to come before instance().
 */
#include "privacy/ad_id.h"

#include "platform/log.h"
#include "platform/phone_services.h"
#include "privacy/consent_flags.h"
#include "runtime/runtime.h"

#include <memory>
#include <stdexcept>

namespace brimlo {

namespace {

constexpr int INIT_KEY = 0x1dfa;

// The channel sits beside the object, not in it, so listeners can be added before init() has made
// the object.
struct TheAdId {
    std::unique_ptr<AdId> adId;
    EventDispatcher channel;
};

TheAdId& held() {
    return runtime().single<TheAdId>();
}

IdentifierService& service() {
    return runtime().platform().phone.identifiers;
}

std::string nameOf(TrackingStatus status) {
    switch (status) {
    case TrackingStatus::NotDetermined:
        return "notDetermined";
    case TrackingStatus::Authorised:
        return "authorized";
    case TrackingStatus::Denied:
        return "denied";
    case TrackingStatus::Restricted:
        return "restricted";
    }
    return "unknown";
}

std::string yesNo(bool value) {
    return value ? "true" : "false";
}

} // namespace

void AdId::init() {
    if (held().adId)
        return;
    held().adId = std::make_unique<AdId>(INIT_KEY);
    log_trace("AdId called Constructor");
}

AdId& AdId::instance() {
    if (!held().adId)
        throw std::logic_error("Call init method first");
    return *held().adId;
}

AdId::AdId(int key) {
    if (key != INIT_KEY)
        throw std::logic_error("Instantiate with init() first");
}

EventDispatcher& AdId::channel() {
    return held().channel;
}

bool AdId::isSupported() {
    return service().isSupported();
}

void AdId::log_trace(std::string_view line) {
    runtime().platform().log.trace("[AdId] " + std::string(line));
}

// Branches that reach noIdentifier() without a prompt dispatch the event before this call returns,
// so a listener has to be on the channel first.
void AdId::loadIDFA() {
    if (!isSupported()) {
        log_trace("IDFA not supported");
        noIdentifier();
        return;
    }
    log_trace("IDFA is supported");
    log_trace("IDFA Supported: true");
    log_trace("IDFA Version:   " + service().version());
    const TrackingStatus status = service().authorisationStatus();
    log_trace("IDFA Authorisation Status : " + nameOf(status));
    if (status != TrackingStatus::NotDetermined) {
        goOnBy(status);
        return;
    }
    log_trace("IDFA Authorisation Status is not determined");
    if (!mayAskForTracking()) {
        noIdentifier();
        return;
    }
    log_trace("Ask For Authorization we skip funding choice");
    service().requestAuthorisation([this](TrackingStatus answer) {
        log_trace("Authorization received : " + nameOf(answer));
        goOnBy(answer);
    });
}

// On iOS with the funding choice skipped and a child flag set, for example, the prompt appears
// only if int_ask_idfa is true.
bool AdId::mayAskForTracking() const {
    using namespace consent_flags;
    return os() == "IOS" && (isSkipFundingChoice() || isTrue("int_skip_fundingchoice_idfa_form")) &&
           (!anyChildFlag() || isTrue("int_ask_idfa"));
}

// Restricted still asks the service for an identifier. A prompt answered with NotDetermined ends
// without one instead of prompting again.
void AdId::goOnBy(TrackingStatus status) {
    if (status == TrackingStatus::Authorised || status == TrackingStatus::Restricted)
        fetch();
    else
        noIdentifier();
}

void AdId::fetch() {
    // Tells a late answer from a current one: the first fetch takes ticket 1, a timeout raises
    // m_fetch to 2, and an answer carrying 1 is then dropped. Without it a slow service would
    // dispatch the event a second time.
    const int ticket = ++m_fetch;
    Scheduler& scheduler = runtime().scheduler();
    scheduler.cancel(m_patience);
    m_patience = scheduler.after(this, PATIENCE, [this] {
        ++m_fetch;
        log_trace("no identifier from the service; going on without one");
        noIdentifier();
    });
    service().fetchIdentifier([this, ticket](const IdentifierService::Identifier& identifier) {
        if (ticket != m_fetch)
            return;
        runtime().scheduler().cancel(m_patience);
        log_trace("identifier: " + identifier.id.value_or("null"));
        log_trace("limit ad tracking: " + yesNo(identifier.limitAdTracking));
        m_id = identifier.id;
        // No identifier counts as tracking limited, whatever the flag says.
        m_trackingEnabled = identifier.limitAdTracking || !identifier.id;
        received();
    });
}

// Also drops an identifier left by an earlier fetch, so id() and trackingEnabled() agree when the
// event goes out.
void AdId::noIdentifier() {
    m_id.reset();
    m_trackingEnabled = true;
    received();
}

void AdId::received() {
    channel().dispatch(Event(IDFA_RECEIVED));
}

} // namespace brimlo
