/*
 * Gives the linker weak PrivacyPolicy members whose button accessors read two shared holders that
 * a test may fill.
 */
#include "privacy/consent_stand_ins.h"

#include "privacy/privacy_policy.h"

#define STAND_IN __attribute__((weak))

namespace brimlo {

class PlatformPrivacy {};

namespace testing_privacy {

std::shared_ptr<MovieClip>& privacyButton() {
    static std::shared_ptr<MovieClip> button;
    return button;
}

std::shared_ptr<MovieClip>& consentButton() {
    static std::shared_ptr<MovieClip> button;
    return button;
}

} // namespace testing_privacy

STAND_IN PrivacyPolicy::PrivacyPolicy() = default;
STAND_IN PrivacyPolicy::~PrivacyPolicy() = default;

STAND_IN MovieClip* PrivacyPolicy::btnMainPrivacy() const {
    // The holder keeps ownership; the caller gets a bare pointer, null while the holder is empty.
    return testing_privacy::privacyButton().get();
}

STAND_IN MovieClip* PrivacyPolicy::btnMainConsent() const {
    return testing_privacy::consentButton().get();
}

} // namespace brimlo
