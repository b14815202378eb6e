// The advert service: interstitials, rewarded adverts and the banner space where the device has adverts,
// silence where it has none. It starts the SDK only once the start gate has settled consent.
#pragma once

#include "ads/advert_context.h"
#include "ads/advert_units.h"
#include "ads/banner_space.h"
#include "ads/interstitials.h"
#include "ads/rewarded_adverts.h"
#include "webgame/services/advert_service.h"

#include <functional>
#include <memory>
#include <string>

namespace brimlo {

class Stage;

class AdMobAsV3 : public AdvertService {
public:
    static constexpr std::string_view DESTROY_BANNER = "DESTROY_BANNER";
    static constexpr std::string_view LEAVE_APPLICATION = "LEAVE_APPLICATION";
    static constexpr std::string_view SCREEN_PRESENTED = "SCREEN_PRESENTED";
    static constexpr std::string_view REWARDED_RECEIVED = "REWARDED_RECEIVED";
    static constexpr std::string_view REWARDED_OPENED = "REWARDED_OPENED";
    static constexpr std::string_view REWARDED_STARTED = "REWARDED_STARTED";
    static constexpr std::string_view REWARDED_REWARDED = "REWARDED_REWARDED";
    static constexpr std::string_view REWARDED_INT_RECEIVED = "REWARDED_INT_RECEIVED";
    static constexpr std::string_view REWARDED_INT_CLOSED = "REWARDED_INT_CLOSED";
    static constexpr std::string_view REWARDED_INT_REWARDED = "REWARDED_INT_REWARDED";
    static constexpr std::string_view REWARDED_INT_OPENED = "REWARDED_INT_OPENED";
    static constexpr std::string_view REWARDED_INT_FAILED_LOAD = "REWARDED_INT_FAILED_LOAD";
    static constexpr std::string_view ACTIVATE_ON = "ACTIVATE_ON";

    static constexpr int ACTIVATE_TIME_DELAY = Interstitials::ACTIVATE_TIME_DELAY;
    static constexpr int ACTIVATE_TIME_DELAY_REWARD = RewardedAdverts::ACTIVATE_TIME_DELAY_REWARD;

    /// A service object has been made in this run, also where adverts are unsupported.
    static bool isInit();
    static int interstialShowedUp();
    static int interstialShowedUpMax();
    /// Set before the service is made: it decides the rewarded unit's form at initialisation.
    static void setRewardOverwriteByInterstitial(bool overwrite);

    /// `testing` holds what test mode uses: the sample units and the test devices. The stage size and the
    /// child-directed flag are not read: the stage's own size is taken, and child treatment follows consent.
    AdMobAsV3(Stage& stage, const AdvertUnits& units, int stageWidth, int stageHeight, bool isChildDirected,
              bool testEnabled, bool preloadInterstitial, const AdvertTesting& testing = {});
    ~AdMobAsV3() override;

    bool isSupported() const override;
    double getScreenInche() const;
    bool isTablet() const;

    void destroyAd() { m_banner.destroyAd(); }
    void showAdTop() { m_banner.showAdTop(); }
    void showAdBottom() { m_banner.showAdBottom(); }
    void refreshAd() { m_banner.refreshAd(); }
    void toggleAdVisibility() { m_banner.toggleAdVisibility(); }
    void setVisibility(bool visibility) override { m_banner.setVisibility(visibility); }
    void timerHandlerEndDestroyBannerStart(int destroyAdDelayMilliSecond = 0) {
        m_banner.timerHandlerEndDestroyBannerStart(destroyAdDelayMilliSecond);
    }

    void loadInterstitialAd(bool autoDisplay = true, int maxDelaySecond = 0, bool preload = false) override {
        m_interstitials.loadInterstitialAd(autoDisplay, maxDelaySecond, preload);
    }
    bool isInterstitialReady() const { return m_interstitials.isInterstitialReady(); }
    void showInterstitialAd(bool displayLoadMc = false) override {
        m_interstitials.showInterstitialAd(displayLoadMc);
    }
    void closeMcLoading() { m_interstitials.closeMcLoading(); }
    void timerHandlerEndShowInterstitialMc(Timer& timer) {
        m_interstitials.timerHandlerEndShowInterstitialMc(timer);
    }
    void timerHandlerEndShowInterstitialStoppedMc(Timer& timer) {
        m_interstitials.timerHandlerEndShowInterstitialStoppedMc(timer);
    }
    void setPreloadInterstitial(bool value) { m_interstitials.setPreloadInterstitial(value); }

    void showRewardAd() { m_rewarded.showRewardAd(); }
    bool didReceiveReward() const { return m_rewarded.didReceiveReward(); }
    bool didRewardAdLoaded() const { return m_rewarded.didRewardAdLoaded(); }
    void rewardVideoLoadNewOne() { m_rewarded.rewardVideoLoadNewOne(); }
    bool isRewardAdLoaded() const { return m_rewarded.isRewardAdLoaded(); }
    bool didReceiveRewardInt() const { return m_rewarded.didReceiveRewardInt(); }
    bool didRewardIntAdLoaded() const { return m_rewarded.didRewardIntAdLoaded(); }
    void rewardIntLoadNewOne() { m_rewarded.rewardIntLoadNewOne(); }
    bool isRewardIntAdLoaded() const { return m_rewarded.isRewardIntAdLoaded(); }
    /// The dialog to show when a rewarded advert is asked for offline; the shell, which owns it, sets it.
    void setNoNetworkDialog(std::function<void()> show) { m_rewarded.showNoNetwork = std::move(show); }

    bool deactivateMode() const { return m_context.deactivateMode; }
    bool showAds() const { return m_context.showAds; }
    bool initialised() const { return m_sdkReady; }
    BannerSpace& banner() { return m_banner; }
    Interstitials& interstitials() { return m_interstitials; }
    RewardedAdverts& rewarded() { return m_rewarded; }

private:
    struct ChosenUnits {
        std::string interstitial;
        std::string banner;
        std::string reward;
        std::string rewardInt;
    };
    static ChosenUnits choose(const AdvertUnits& units);

    void waitForConsent();
    void onConsent();
    void onInitialised();
    void onDeactivate();
    void onExiting();
    void onActivate();

    AdvertContext m_context;
    ChosenUnits m_units;
    std::string m_iosAppId;
    BannerSpace m_banner;
    Interstitials m_interstitials;
    RewardedAdverts m_rewarded;
    bool m_sdkReady = false;
};

} // namespace brimlo
