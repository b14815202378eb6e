// Rewarded adverts: one kept loaded and shown on request, with events and a flag that say whether the reward
// was earned. The rewarded unit is a rewarded video, or a rewarded interstitial with the video's events when
// the run's overwrite switch is on; a separate rewarded-interstitial unit may stand beside it.
#pragma once

#include "ads/advert_context.h"
#include "platform/advert_sdk.h"
#include "runtime/core/owner.h"

#include <functional>
#include <memory>
#include <string>

namespace brimlo {

class RewardedAdverts : public Owner {
public:
    static constexpr int ACTIVATE_TIME_DELAY_REWARD = 2000;

    RewardedAdverts(AdvertContext& context, std::string rewardId, std::string rewardIntId)
        : m_context(context), m_rewardId(std::move(rewardId)), m_rewardIntId(std::move(rewardIntId)) {}

    /// At initialisation: the video or the overwrite form, as the switch and the SDK allow.
    void makeRewardUnit();
    /// At initialisation, after the banner: the separate unit, unless the overwrite form is in use.
    void makeSeparateUnit();

    void showRewardAd();
    bool didReceiveReward() const { return m_rewardReceived; }
    bool didRewardAdLoaded() const { return m_rewardAdLoaded; }
    void rewardVideoLoadNewOne();
    bool isRewardAdLoaded() const;
    bool didReceiveRewardInt() const { return m_rewardIntReceived; }
    bool didRewardIntAdLoaded() const { return m_rewardIntAdLoaded; }
    void rewardIntLoadNewOne();
    bool isRewardIntAdLoaded() const;

    AdUnit* rewardedVideoAd() const { return m_rewardedVideoAd.get(); }
    AdUnit* rewardedInterstitialAd() const { return m_rewardedInterstitialAd.get(); }

    /// Shown when no rewarded advert is ready and the network is away; set by whoever can show it.
    std::function<void()> showNoNetwork;

private:
    static bool overwrite();
    /// The unit that serves `showRewardAd` and `rewardVideoLoadNewOne`.
    AdUnit* rewardUnit() const;
    AdEvents rewardEvents();
    AdEvents separateEvents();

    AdvertContext& m_context;
    std::string m_rewardId;
    std::string m_rewardIntId;
    std::unique_ptr<AdUnit> m_rewardedVideoAd;
    std::unique_ptr<AdUnit> m_rewardedInterstitialAd;
    bool m_separateUnit = false;
    bool m_rewardAdLoaded = false;
    bool m_rewardReceived = false;
    bool m_rewardIntAdLoaded = false;
    bool m_rewardIntReceived = false;
};

} // namespace brimlo
