// The rating prompt: it asks the player's parent for a review through the phone's rater, in the store's
// own in-app review while the store allows one more in this version, and otherwise in the rater's dialog
// with the game's texts. It remembers per version how often it asked and whether the user chose to rate.
#pragma once

#include "platform/clock.h"
#include "platform/rater.h"
#include "webgame/services/advert_service.h"

#include <memory>
#include <string>

namespace brimlo {

class Store;
class Timer;

/// What the prompt is made with; every field has the value the game uses.
struct RateBoxOptions {
    std::string appId{}; ///< empty: the rater finds the application id itself
    /// The texts used where the game's text table has none.
    std::string titleLabel = "RATE US";
    std::string messageCustom = "Rate and/or Comment this game if you like it!";
    std::string labelRateNow = "Rate Now";
    std::string askMeLater = "Not Now";
    std::string neverAskAgain = "Don't ask again";
    /// The rater's own conditions before it thinks a prompt is due.
    int numberBeforeRating = 2;
    int numberTimeAfterTriggerEvent = 1;
    int numberDayBeforeRating = -1;
    int numberDayBeforeRatingAskAgain = 1;
};

/// Where the rater is missing it sets nothing up, and then never asks and reports its limit as reached.
class RateBoxExample : public RatingPrompt {
public:
    /// In-app review requests per version: Google Play and a store the rater does not know; the App Store.
    static constexpr int LIMIT_INAPP_REVIEW_GOOGLE = 2;
    static constexpr int LIMIT_INAPP_REVIEW_IOS = 4;
    /// How long an in-app review may cover the game; the rater does not say when it is gone.
    static constexpr Milliseconds REVIEW_BUSY_PERIOD{10000};
    static constexpr std::string_view COUNTER_KEY = "reviewControllerCounter";
    static constexpr std::string_view DID_RATE_KEY = "didRate";

    explicit RateBoxExample(const RateBoxOptions& options = {});
    ~RateBoxExample() override;

    /// The prompt of this run once one has set itself up; null before, and where the rater is missing.
    static RateBoxExample* ins();
    /// The rating store of this version of the app: its id, "_" and its version.
    static std::string storageName();

    /// The legacy dialog's texts.
    std::string Title;
    std::string Message;
    std::string LabelRate;
    std::string AskMeLater;
    std::string NeverAskAgain;

    void setAutoPrompt(bool useAutoPrompt = true);
    bool areRatingConditionsMet() const override;
    /// The store's page already opens inside the app where it can.
    void enableInlineStoreView() {}
    void incrementEventCounter() override;
    void showRatingDialog() override;
    void ratingToStore();
    bool isRatingControllerLimitReached() const override;
    bool didRateCurrentVersion() const override;
    void resetRateBox();

private:
    void takeTexts(const RateBoxOptions& options);
    void setUpRater(const RateBoxOptions& options);
    void listenToRater();
    void openStorage();

    bool inAppReviewAllowed() const;
    void requestInAppReview();
    void holdBusyFlag();
    void onBusyPeriodOver();
    void onUserRated();
    void onActivate();

    Rater* m_rater = nullptr; ///< null where the rater is missing
    InstallerStore m_installer = InstallerStore::Unknown;
    RaterSettings m_settings{};
    Store* _storage = nullptr;
    int m_reviewCounter = 0;
    std::unique_ptr<Timer> _myTimerRateUs;
};

} // namespace brimlo
