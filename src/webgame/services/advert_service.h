// What the game asks of the advert service: interstitials, the banner, and whether there are adverts here.
#pragma once

#include "runtime/core/event_dispatcher.h"

namespace brimlo {

class AdvertService : public EventDispatcher {
public:
    static constexpr std::string_view SCREEN_DISMISSED = "SCREEN_DISMISSED";
    static constexpr std::string_view FAILED_LOAD = "FAILED_LOAD";
    static constexpr std::string_view REWARDED_CLOSED = "REWARDED_CLOSED";
    static constexpr std::string_view TIMER_ENDED = "TIMER_ENDED";

    /// True when this device shows adverts.
    virtual bool isSupported() const = 0;
    virtual void setVisibility(bool visible) = 0;
    /// Reports `SCREEN_DISMISSED` once a shown interstitial is closed, `FAILED_LOAD` when none can be shown.
    virtual void showInterstitialAd(bool displayLoadMc = false) = 0;
    virtual void loadInterstitialAd(bool autoDisplay = true, int maxDelaySecond = 0,
                                    bool preload = false) = 0;
};

/// The rating prompt, made only where there are adverts. It says on itself when the user chose to rate and
/// when the store's in-app reviews for this version are used up.
class RatingPrompt : public EventDispatcher {
public:
    static constexpr std::string_view DID_RATE = "didRate";
    static constexpr std::string_view REVIEW_LIMIT_REACHED = "reviewLimitReached";

    virtual bool isRatingControllerLimitReached() const = 0;
    virtual bool areRatingConditionsMet() const = 0;
    virtual bool didRateCurrentVersion() const = 0;
    virtual void showRatingDialog() = 0;
    virtual void incrementEventCounter() = 0;
};

} // namespace brimlo
