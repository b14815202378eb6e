// The start gate: nothing of the game starts until the consent flow of the run has settled. It runs the
// consent script, the platform's consent form and the identifier request in turn, then opens once.
#pragma once

#include "runtime/timeline/movie_clip.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace brimlo {

class PlatformPrivacy;

class BootUp : public MovieClip {
public:
    static constexpr std::string_view CONSENT_ACQUIRE = "CONSENT_ACQUIRE";
    static constexpr int STAGE_WIDTH = 1280;
    static constexpr int STAGE_HEIGHT = 768;
    /// The settings control that `addConfigBtn` adds.
    static constexpr std::string_view CONFIG_BUTTON_CLIP = "BtnConfigMc";

    /// Makes the gate once, logging "BootUp class"; later calls return the same one.
    static BootUp& init();
    /// Throws "Call init method first" before `init`.
    static BootUp& instance();
    /// Whether `init` has made the gate in this run.
    static bool exists();
    /// Throws "Instantiate with init() first" unless called by `init`.
    explicit BootUp(int key);
    ~BootUp() override;

    bool isInit() const { return m_isInit; }
    /// True before the first opening pass; after it, true exactly when int_iba was 1 at the last pass.
    bool isIBA() const { return m_IBA; }
    bool isCoppa() const;
    bool isCoppaEU() const;
    bool isCoppaWR() const;
    bool isFundingChoice() const;
    bool isSkipFundingChoice() const;
    bool isUniqueIdAnalyticsAllowed() const;
    std::string getContentRating() const;
    std::optional<std::string> approximativeRegion() const;
    int agree() const;
    std::string os() const;
    const std::optional<std::string>& trackingId() const { return m_trackingId; }
    const std::optional<std::string>& advertiserId() const { return m_advertiserId; }

    /// Adds one more privacy settings control to `holder`.
    void addConfigBtn(Sprite& holder);
    void log_trace(std::string_view line) const;

    /// Makes the network watcher at the open; the shell sets it, since it knows the advert service.
    std::function<std::shared_ptr<void>()> makeNetworkWatcher;
    /// The watcher that the hook made, kept for the run.
    std::shared_ptr<void> networkState;

private:
    void initRoot();
    void hndSeverStringLoaded();
    void hndFormsClosed();
    void requestIDFA();
    void startApp();
    void forcePublisherStrings();
    void open();
    void logTfcKeys(std::string_view header) const;
    void logVariables() const;
    void logRightsSummary() const;

    bool m_isInit = false;
    bool m_IBA = true;
    std::optional<std::string> m_advertiserId;
    std::optional<std::string> m_trackingId = std::string();
    bool m_startAppStarted = false;
    std::unique_ptr<PlatformPrivacy> m_platform;
};

} // namespace brimlo
