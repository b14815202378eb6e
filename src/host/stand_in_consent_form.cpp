/*
 * Plays the part of the advertising SDK's consent form. An info update reports whether an answer
 * is on record, a load reports whether the form came, and showing it opens a dialog whose answer
 * goes into the application's shared section and this object's own state file. Both requests
 * answer after `delay`, or never when their reply is Silent.
 */
#include "host/stand_in_consent_form.h"

#include "host/stand_in_dialog.h"
#include "runtime/runtime.h"
#include "runtime/time/scheduler.h"

#include <array>

namespace brimlo {

namespace {

constexpr std::string_view ANSWERED = "answered";
constexpr int INFO_FAILURE = 2;

// One stored key with the text written for each of the two answers.
struct ConsentKey {
    std::string_view name;
    std::string_view accepted;
    std::string_view refused;
};

/// What a consent form of the framework writes; the string is made up and only names the stand-in.
constexpr std::array<ConsentKey, 9> KEYS{{
    {"IABTCF_gdprApplies", "1", "1"},
    {"IABTCF_TCString", "STANDIN.ACCEPTED", "STANDIN.REFUSED"},
    {"IABTCF_PublisherConsent", "1111111111", "0000000000"},
    {"IABTCF_PublisherLegitimateInterests", "1111111111", "0000000000"},
    {"IABTCF_SpecialFeaturesOptIns", "1", "0"},
    {"IABTCF_VendorConsents", "1", "0"},
    {"IABTCF_VendorLegitimateInterests", "1", "0"},
    {"IABTCF_PurposeConsents", "1111111111", "0000000000"},
    {"IABTCF_PurposeLegitimateInterests", "1111111111", "0000000000"},
}};

} // namespace

StandInConsentForm::StandInConsentForm(Files& files, StandInApplication& application, bool supported)
    : m_application(application), m_supported(supported), m_state(files, "phone/consent-form.json") {}

void StandInConsentForm::later(std::function<void()> action) {
    runtime().scheduler().after(this, delay, std::move(action));
}

void StandInConsentForm::requestInfoUpdate(bool underAgeOfConsent,
                                           std::function<void(const InfoUpdate&)> done) {
    // Recorded before the reply is looked at, so even a request that stays unanswered leaves its
    // tag.
    underAgeTags.push_back(underAgeOfConsent);
    if (infoReply == StandInReply::Silent)
        return;
    later([this, done = std::move(done)] {
        // The reply is read again when the answer is due, so a change to Fail during the delay
        // still counts. A failure leaves the status and the form's availability as they were.
        if (infoReply == StandInReply::Fail) {
            done({.ok = false, .errorCode = INFO_FAILURE, .message = "stand-in told to fail"});
            return;
        }
        // With nothing on record the default is false, and the status becomes REQUIRED.
        const bool answered = m_state.data().value(ANSWERED, false);
        m_status = answered ? OBTAINED : REQUIRED;
        m_formAvailable = offersForm;
        done({.ok = true});
    });
}

void StandInConsentForm::loadForm(std::function<void(bool loaded)> done) {
    if (formReply == StandInReply::Silent)
        return;
    // Here too the reply counts as it stands after the delay; anything but Answer reports false.
    later([this, done = std::move(done)] { done(formReply == StandInReply::Answer); });
}

void StandInConsentForm::showForm(std::function<void()> dismissed) {
    ++formsShown;
    const StandInTexts texts{
        .badge = "STAND-IN: no real advertising SDK is linked into this build",
        .title = "Your choices about adverts",
        .body = "A phone would show its advertising SDK's consent form here. Accept writes every purpose as "
                "granted into the shared defaults; Refuse writes every purpose as refused.",
        .accept = "Accept",
        .refuse = "Refuse"};
    showStandInDialog(*this, "StandInConsentForm", std::string(INSTANCE), {0, 0}, texts,
                      [this, dismissed = std::move(dismissed)](bool accepted) {
                          // The answer is stored first, so a game that reads the status or the
                          // shared texts in `dismissed` finds the new ones.
                          answer(accepted);
                          dismissed();
                      });
}

// Writes every key for either answer, so a changed answer leaves no text of the earlier one.
void StandInConsentForm::answer(bool accepted) {
    for (const ConsentKey& key : KEYS)
        m_application.setSharedText(key.name, accepted ? key.accepted : key.refused);
    // A refusal counts as obtained too: the status says that the player answered, not what.
    m_status = OBTAINED;
    // Kept in the state file, from which the next info update takes OBTAINED instead of REQUIRED.
    m_state.data()[ANSWERED] = true;
    m_state.save();
}

} // namespace brimlo
