// What the advert service counts across the whole run rather than per object, so that a new run starts
// afresh.
#pragma once

namespace brimlo {

struct AdvertRunState {
    static constexpr int INTERSTITIALS_PER_RUN = 8;

    /// Interstitial shows asked of the SDK in this run.
    int interstialShowedUp = 0;
    int interstialShowedUpMax = INTERSTITIALS_PER_RUN;
    /// A service object has been made.
    bool isInit = false;
    /// Serve the rewarded unit as a rewarded interstitial, with the rewarded video's events and flags.
    bool rewardOverwriteByInterstitial = false;
};

} // namespace brimlo
