// The application rater, stood in for on a phone: it keeps its counts from run to run as a phone would, shows
// a plainly marked in-app review card and its own rating dialog, and opens the store page through the device.
// On a desktop there is none.
#pragma once

#include "host/stand_in_card.h"
#include "host/stand_in_state.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/rater.h"
#include "runtime/time/scheduler.h"

namespace brimlo {

class StandInRater : public Rater, public Owner {
public:
    static constexpr std::string_view DIALOG = "standInRater";
    static constexpr std::string_view REVIEW = "standInReview";

    StandInRater(Files& files, DeviceKind kind);

    bool isSupported() const override { return m_supported; }
    InstallerStore installerStore() const override { return installedFrom; }
    void setUp(const std::string& appId, InstallerStore implementation) override;
    void configure(const RaterSettings& settings) override { m_settings = settings; }
    void listen(RaterEvents events) override { m_events = std::move(events); }
    void applicationLaunched() override;
    void significantEvent() override;
    bool conditionsMet() const override;
    bool inAppReviewSupported() const override { return m_supported && offersInAppReview; }
    void requestInAppReview() override;
    void showRatingDialog() override;
    void openStorePage() override;
    void reset() override;

    int launches() const;
    int events() const;
    /// The address that `openStorePage` opens.
    std::string storeAddress() const;

    // What tests choose and read.
    /// The store that installed the app; by default the phone's own.
    InstallerStore installedFrom;
    bool offersInAppReview = true;
    /// Answer: the review card; Fail: no card, yet the flow completes, as a store that shows nothing does;
    /// Silent: nothing at all.
    StandInReply reviewReply = StandInReply::Answer;
    /// How long the review card stays before it closes by itself.
    Milliseconds reviewShownFor{2000};
    int reviewsRequested = 0;
    int dialogsShown = 0;

private:
    enum class Choice { Rate, Later, Never };

    int today() const;
    int number(std::string_view key, int otherwise) const;
    bool flag(std::string_view key) const;
    void raise(std::string_view key);
    void closeReview();
    void answer(Choice choice);
    void later(std::function<void()> action);

    bool m_supported;
    StandInState m_state;
    std::string m_appId;
    InstallerStore m_implementation = InstallerStore::Unknown;
    RaterSettings m_settings;
    RaterEvents m_events;
    std::unique_ptr<StandInCard> m_review;
    std::unique_ptr<StandInCard> m_dialog;
    Scheduler::Id m_reviewClosing = Scheduler::Id::None;
};

} // namespace brimlo
