// Interstitials: preloaded after start and after every close, shown on request behind a three-second loading
// overlay, at most eight a run, and never in the first seconds after the app returns to the foreground.
#pragma once

#include "ads/advert_context.h"
#include "platform/advert_sdk.h"
#include "runtime/core/owner.h"

#include <memory>
#include <string>

namespace brimlo {

class BannerSpace;
class Loading;
class Shape;
class Timer;

class Interstitials : public Owner {
public:
    static constexpr int ACTIVATE_TIME_DELAY = 7000;
    static constexpr std::string_view LOADING_NAME = "loadingMessageAd";

    Interstitials(AdvertContext& context, BannerSpace& banner, std::string unitId, bool preload);
    ~Interstitials() override;

    /// At initialisation, where the SDK has interstitials.
    void makeUnit();
    void loadInterstitialAd(bool autoDisplay = true, int maxDelaySecond = 0, bool preload = false);
    bool isInterstitialReady() const;
    void showInterstitialAd(bool displayLoadMc = false);
    void closeMcLoading();
    /// For a caller that waits with the overlay up on a timer of its own: its tick shows the advert once the
    /// show test passes and lets go of the timer; its end gives up and takes the overlay away.
    void timerHandlerEndShowInterstitialMc(Timer& timer);
    void timerHandlerEndShowInterstitialStoppedMc(Timer& timer);
    void setPreloadInterstitial(bool value) { m_preload = value; }

    AdUnit* interstitial() const { return m_interstitial.get(); }
    Loading* loadingMc() const { return m_loadingMc.get(); }
    Shape* transitionRec() const { return m_transitionRec.get(); }

private:
    bool supported() const;
    /// Loaded, in the foreground, and long enough after the last return to it.
    bool showTestPasses() const;
    void showNow();
    void preloadLoad();
    void waitLoad(int maxDelaySecond);
    void onWaitTick();
    void onWaitEnded();
    void autoDisplayLoad();

    void runOverlay();
    void onOverlayTick();
    void overlayFailed();
    void fadeOut(const std::shared_ptr<Shape>& cover);
    void fadeOverlayUnderCover();
    void finishClosing();

    void onShown();
    void onDismissed();
    void onFailedToShow(int code);
    void removeOverlay();

    AdvertContext& m_context;
    BannerSpace& m_banner;
    std::string m_unitId;
    bool m_preload;
    std::unique_ptr<AdUnit> m_interstitial;
    std::shared_ptr<Loading> m_loadingMc;
    std::shared_ptr<Shape> m_transitionRec;
    std::shared_ptr<Timer> m_timerBlackScreen;
    /// The delayed steps of a close, dropped when the next show begins so that they cannot touch its cover.
    Owner m_closing;
    bool m_overlayRunning = false;
    double m_frameLoaded = 0;
    double m_percentage = 0;
};

} // namespace brimlo
