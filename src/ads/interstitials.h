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
    /// A wait asked for while a request is open is answered by that request's end.
    void loadInterstitialAd(bool autoDisplay = true, int maxDelaySecond = 0, bool preload = false);
    bool isInterstitialReady() const;
    /// Ends in one `SCREEN_DISMISSED` once the advert has been closed, or one `FAILED_LOAD` when none is
    /// shown. A show asked for while a request is open is answered by that request's end.
    void showInterstitialAd(bool displayLoadMc = false);
    /// Also ends the request of an overlay that is still running, with nothing shown.
    void closeMcLoading();
    /// For a caller that waits with the overlay up on a timer of its own: its tick shows the advert once the
    /// show test passes and lets go of the timer; its end gives up and takes the overlay away.
    void timerHandlerEndShowInterstitialMc(Timer& timer);
    void timerHandlerEndShowInterstitialStoppedMc(Timer& timer);
    void setPreloadInterstitial(bool value) { m_preload = value; }
    /// On a return to the foreground: ends a running wait, whose ticks cannot be trusted. False when none
    /// ran.
    bool stopWait();
    /// `FAILED_LOAD`, unless a request is open: that one comes to its own end, and a caller waiting on it
    /// must not take this for it.
    void sendFailure();

    AdUnit* interstitial() const { return m_interstitial.get(); }
    Loading* loadingMc() const { return m_loadingMc.get(); }
    Shape* transitionRec() const { return m_transitionRec.get(); }

private:
    /// Where the open request stands: waiting for a load, running the overlay, or showing the advert.
    enum class Request { None, Waiting, Overlay, Showing };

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
    void onShowUnanswered();
    void showFailed();
    void removeOverlay();
    /// Stops all that watches the open request, so that it cannot end a second time.
    void closeRequest();

    AdvertContext& m_context;
    BannerSpace& m_banner;
    std::string m_unitId;
    bool m_preload;
    std::unique_ptr<AdUnit> m_interstitial;
    std::shared_ptr<Loading> m_loadingMc;
    std::shared_ptr<Shape> m_transitionRec;
    std::shared_ptr<Timer> m_timerBlackScreen;
    /// The wait of a wait-mode load.
    std::shared_ptr<Timer> m_waitTimer;
    /// Counts the seconds in the foreground that the SDK leaves a show without an answer.
    std::unique_ptr<Timer> m_showAnswerWait;
    /// The delayed steps of a close, dropped when the next show begins so that they cannot touch its cover.
    Owner m_closing;
    Request m_request = Request::None;
    double m_frameLoaded = 0;
    double m_percentage = 0;
};

} // namespace brimlo
