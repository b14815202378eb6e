// The consent rights of the run: the user's region and age, fixed once, and the publisher strings of the
// consent framework, from which storage, profile, selection and measurement rights follow.
#pragma once

#include "runtime/core/event_dispatcher.h"
#include "runtime/time/scheduler.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

class AdvertConsent : public Owner {
public:
    static constexpr std::string_view COMPLETED = "COMPLETED";
    static constexpr int NUMBER_PURPOSE = 10;
    static constexpr int SHOW_STATUS = 2;
    /// How long a silent consent platform may keep the game waiting; a form shown to the user has no limit.
    static constexpr Milliseconds PATIENCE{10000};
    using Purposes = std::array<bool, NUMBER_PURPOSE>;

    /// Makes the rights the first time, fixing region and age from the consent variables of that moment.
    static void init();
    /// Throws "Call init method first" before `init`.
    static AdvertConsent& instance();
    static bool exists();
    /// Throws "Instantiate with init() first" unless called by `init`.
    explicit AdvertConsent(int key);

    /// The class-wide channel on which every consent request ends with one "COMPLETED".
    static EventDispatcher& channel();
    /// The advertising SDK is on this device.
    static bool isSupported();

    /// Shows the platform's form only when the platform's status equals `showContentStatus`.
    void loadConsent(int showContentStatus = SHOW_STATUS);
    void loadTFCSettings();
    void showConsentForm();
    /// -1 without the SDK, and before the first request.
    int consentStatus() const;

    /// Ten entries: purpose n at n - 1 is "1" at position n - 1 of the text.
    static Purposes getPurposes(std::string_view purposeStr);
    void setPublisherConsent(std::string_view value) { m_publisherConsent = getPurposes(value); }
    void setPublisherLegitimateInterest(std::string_view value) {
        m_publisherLegitimateInterest = getPurposes(value);
    }
    void setAdvertSpecialFeatures(std::string_view value) { m_advertSpecialFeatures = getPurposes(value); }
    const Purposes& publisherConsent() const { return m_publisherConsent; }
    const Purposes& publisherLegitimateInterest() const { return m_publisherLegitimateInterest; }
    const Purposes& advertSpecialFeatures() const { return m_advertSpecialFeatures; }

    bool gdprSupported() const { return m_gdprSupported; }
    bool ageToConsent() const { return m_ageToConsent; }
    bool allEnabled() const { return m_allEnabled; }
    void setTrackingId(std::optional<std::string> trackingId) { m_trackingId = std::move(trackingId); }
    const std::optional<std::string>& getTrackingId() const { return m_trackingId; }

    bool storageSupported() const;
    bool basicAdsSupported() const { return true; }
    bool createPersonalisedAdsSupported() const;
    bool selectPersonalisedAdsSupported() const;
    bool measureAdPerformanceSupported() const;

private:
    void complete();
    /// Gives up on the platform's next answer after `PATIENCE`; `answered` ends the wait.
    void awaitPlatform();
    bool answered(int request);
    void onInfoUpdated(bool ok, int errorCode, const std::string& message);
    void onFormLoaded(bool loaded);
    void onFormDismissed();
    /// In the GDPR region and of age.
    bool grownUpInRegion() const { return m_gdprSupported && m_ageToConsent; }
    bool purposeOne() const { return m_publisherConsent[0] || m_publisherLegitimateInterest[0]; }

    int m_showStatus = SHOW_STATUS;
    bool m_gdprSupported = false;
    bool m_ageToConsent = true;
    bool m_allEnabled = true;
    bool m_asked = false;
    std::optional<std::string> m_trackingId;
    Purposes m_publisherConsent{};
    Purposes m_publisherLegitimateInterest{};
    Purposes m_advertSpecialFeatures{};
    /// Each request's answers are for that request alone.
    int m_request = 0;
    Scheduler::Id m_patience = Scheduler::Id::None;
};

} // namespace brimlo
