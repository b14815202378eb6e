/*
 * Carries an interstitial from load to close, with m_request naming the one request that may be
 * open: a timed wait for a load, the loading overlay, or a show. Each way to a show passes
 * showTestPasses and then showNow, and the SDK's callbacks or the answer timer end it. A request
 * is closed before its end is announced, because listeners may open the next one from inside the
 * event. A black cover goes up when the advert opens and fades after it closes; that work is tied
 * to m_closing, so a new overlay can cancel it.
 */
#include "ads/interstitials.h"

#include "ads/ad_mob.h"
#include "ads/advert_run_state.h"
#include "ads/advert_trace.h"
#include "ads/banner_space.h"
#include "ads/loading.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "runtime/time/timer.h"
#include "runtime/time/tweens.h"
#include "runtime/timeline/library.h"
#include "webgame/game_root.h"

#include <cmath>
#include <typeinfo>

namespace brimlo {

namespace {

using namespace std::chrono_literals;

constexpr int OVERLAY_SECONDS = 3;
constexpr int FULL_PERCENT = 100;
constexpr Milliseconds TRANSITION_START_DELAY = 900ms;
constexpr Milliseconds TRANSITION_DELAY = 100ms;
constexpr Milliseconds BLACK_SCREEN_SAFETY = 2000ms;
constexpr Milliseconds WAIT_TICK = 1000ms;
constexpr Milliseconds READY_WAIT = 3000ms;
/// A phone's SDK answers a show within a frame or two; one that has said nothing for this long in the
/// foreground never will, and the child is not left under the overlay for it.
constexpr int SHOW_ANSWER_SECONDS = 5;
constexpr Milliseconds SECOND = 1000ms;
constexpr Rgb COVER_COLOR = 0x000000;

AdvertRunState& runState() {
    return runtime().single<AdvertRunState>();
}

void takeOff(DisplayObject* object) {
    if (object && object->parent())
        object->removeFromParent();
}

/// The overlay's texts and bar go under the cover; its background stays, so that the cover's edge never
/// shows.
bool hiddenUnderCover(const DisplayObject& child) {
    // typeid compares exact types, so a child of a class derived from MovieClip or TextField stays
    // visible.
    return typeid(child) == typeid(TextField) || typeid(child) == typeid(MovieClip);
}

} // namespace

Interstitials::Interstitials(AdvertContext& context, BannerSpace& banner, std::string unitId, bool preload)
    : m_context(context), m_banner(banner), m_unitId(std::move(unitId)), m_preload(preload) {}

// Both are children of the stage and would stay over the game without this.
Interstitials::~Interstitials() {
    takeOff(m_loadingMc.get());
    takeOff(m_transitionRec.get());
}

// The SDK may give no unit; m_interstitial then stays null, which the load and show methods test
// for.
void Interstitials::makeUnit() {
    m_interstitial = m_context.sdk.make(AdKind::Interstitial, m_unitId);
    if (!m_interstitial)
        return;
    const Lifetime alive = lifetime();
    // Wraps a listener so that it does nothing once this object is gone. The argument pack lets
    // one wrapper serve callbacks with and without an error code.
    auto guarded = [alive](auto action) {
        return [alive, action](auto... arguments) {
            if (!alive.expired())
                action(arguments...);
        };
    };
    m_interstitial->listen({
        .loaded = guarded([] { adTrace("Interstitial Received"); }),
        .failedToLoad = {},
        .failedToShow = guarded([this](int code) { onFailedToShow(code); }),
        .shown = guarded([this] { onShown(); }),
        .dismissed = guarded([this] { onDismissed(); }),
        .rewarded = {},
    });
    if (m_preload) {
        adTrace("preloading interstitial");
        loadInterstitialAd(false, 0, true);
    }
}

bool Interstitials::supported() const {
    return m_context.sdk.supports(AdKind::Interstitial);
}

bool Interstitials::showTestPasses() const {
    // The limit is tested here as well as before each load, so that an advert the SDK keeps loaded after a
    // failed show cannot become a ninth.
    return m_interstitial && m_interstitial->isLoaded() &&
           runState().interstialShowedUp < runState().interstialShowedUpMax &&
           m_context.settledFor(Milliseconds(ACTIVATE_TIME_DELAY));
}

void Interstitials::showNow() {
    // Ends the wait or overlay that led here, so that its timer or frame listener cannot act on
    // the request a second time.
    closeRequest();
    m_request = Request::Showing;
    if (!m_showAnswerWait) {
        m_showAnswerWait = std::make_unique<Timer>(SECOND);
        m_showAnswerWait->addListener(Timer::TICK, {this, [this] {
                                                        // The seconds in the background do not count.
                                                        if (m_context.deactivateMode)
                                                            m_showAnswerWait->setRepeatCount(
                                                                m_showAnswerWait->currentCount() + 1);
                                                    }});
        m_showAnswerWait->addListener(Event::COMPLETE, {this, &Interstitials::onShowUnanswered});
    }
    // The timer is reused and its repeat count may have been raised in the background, so both the
    // count so far and the limit are set anew for each show.
    m_showAnswerWait->reset();
    m_showAnswerWait->setRepeatCount(SHOW_ANSWER_SECONDS);
    // Started before the show, so that an SDK that answers from inside show() finds a running
    // timer to stop.
    m_showAnswerWait->start();
    m_interstitial->show();
    // Counts the asking: a show that fails later is not taken off again.
    ++runState().interstialShowedUp;
}

// Undoes what the open request has running and sends nothing; the caller announces the end. The
// overlay stays on the stage, since a show that follows it needs it behind the advert. Calling it
// with no request open is harmless.
void Interstitials::closeRequest() {
    if (m_request == Request::Overlay && m_loadingMc)
        m_loadingMc->removeListener(Event::ENTER_FRAME, {this, &Interstitials::onOverlayTick});
    if (m_request == Request::Waiting && m_waitTimer) {
        m_waitTimer->removeAllListeners();
        m_waitTimer->stop();
    }
    if (m_showAnswerWait)
        m_showAnswerWait->stop();
    m_request = Request::None;
}

// For failures of a load that may run beside an open request. Its caller would take FAILED_LOAD as
// the end of that request, so the event is held back; code that ends the request itself closes it
// first and sends directly.
void Interstitials::sendFailure() {
    if (m_request != Request::None) {
        adTrace("FAILED_LOAD held back: an interstitial request is open");
        return;
    }
    m_context.send(AdMobAsV3::FAILED_LOAD);
}

void Interstitials::loadInterstitialAd(bool autoDisplay, int maxDelaySecond, bool preload) {
    if (!m_context.showAds) {
        adTrace("show ads false");
        return;
    }
    // Auto display wins over preload, and a call with neither is a wait. Only a wait becomes the
    // open request, so the other two may load while one is open.
    const bool wait = !autoDisplay && !preload;
    if (wait && m_request != Request::None) {
        adTrace("interstitial request already open");
        return;
    }
    if (!supported()) {
        adTrace("Interstitials Ad not supported");
        sendFailure();
        return;
    }
    // With the default limit of 8, a load is refused once eight have been counted.
    if (runState().interstialShowedUp >= runState().interstialShowedUpMax) {
        adTrace("reached Maximum Interstitial Limit");
        sendFailure();
        return;
    }
    if (autoDisplay)
        autoDisplayLoad();
    else if (preload)
        preloadLoad();
    else
        waitLoad(maxDelaySecond);
}

// Tells that an advert is loaded and the app is in front. It tests neither the limit nor the time
// since activation, so a show can still be refused after true.
bool Interstitials::isInterstitialReady() const {
    if (!m_context.showAds)
        return false;
    const bool ready = m_interstitial && m_interstitial->isLoaded();
    adTrace(ready ? "pending interstitial ready!" : "pending interstitial not ready!");
    return ready;
}

void Interstitials::preloadLoad() {
    if (!m_interstitial)
        return;
    if (isInterstitialReady()) {
        adTrace("preloading ad load interstitial already ready");
        return;
    }
    // A result here is the SDK's refusal with its reason. No result means that the load was
    // accepted, not that the advert has arrived.
    const auto refused = m_interstitial->load(m_context.requests.buildAdRequest());
    adTrace("preloading ad load interstitial");
    if (refused) {
        adTrace("error preloading ad load interstitial , error : " + *refused);
        sendFailure();
    }
}

void Interstitials::waitLoad(int maxDelaySecond) {
    if (!m_interstitial)
        return;
    if (isInterstitialReady()) {
        adTrace("interstitial ready");
        // An advert that is already loaded still goes through the timer: its single tick after
        // three seconds shows it.
        m_waitTimer = std::make_shared<Timer>(READY_WAIT, 1);
    } else {
        const auto refused = m_interstitial->load(m_context.requests.buildAdRequest());
        adTrace("load interstitial");
        if (refused) {
            adTrace("error to load interstitial, error : " + *refused);
            m_waitTimer.reset();
            sendFailure();
            return;
        }
        // One poll a second: a maxDelaySecond of 10 gives the load ten ticks to arrive before the
        // wait fails.
        m_waitTimer = std::make_shared<Timer>(WAIT_TICK, maxDelaySecond);
    }
    m_waitTimer->addListener(Timer::TICK, {this, &Interstitials::onWaitTick});
    m_waitTimer->addListener(Event::COMPLETE, {this, &Interstitials::onWaitEnded});
    m_waitTimer->start();
    m_request = Request::Waiting;
}

// Ends a wait silently and leaves an overlay or a show running. The service announces the failure
// itself, which sendFailure lets through because the request is closed by then.
bool Interstitials::stopWait() {
    if (m_request != Request::Waiting)
        return false;
    closeRequest();
    return true;
}

void Interstitials::onWaitTick() {
    Timer& timer = *m_waitTimer;
    // The wait has to be closed before the show, which refuses to start while a request is open.
    // Closing also drops the COMPLETE listener, so a show on the last tick is not followed by
    // onWaitEnded.
    if (m_interstitial->isLoaded() && m_context.showAds) {
        // The wait is over, and the show is a request of its own, which ends as every show does.
        closeRequest();
        showInterstitialAd(false);
        adTrace("timer interstitial stopped");
    } else if (!m_context.showAds && m_context.deactivateMode) {
        adTrace("timer is extended");
        // Each tick in the background adds one, so the wait cannot run out while the app is away;
        // on the return onActivate stops it. An endless wait is left alone, as adding one would
        // give it an end.
        if (timer.repeatCount() != Timer::FOREVER)
            timer.setRepeatCount(timer.repeatCount() + 1);
    } else {
        adTrace("timer interstitial not ready");
    }
}

void Interstitials::onWaitEnded() {
    closeRequest();
    m_context.send(AdMobAsV3::FAILED_LOAD);
    m_context.send(AdMobAsV3::TIMER_ENDED);
    adTrace("Timer interstitial ended");
}

void Interstitials::autoDisplayLoad() {
    if (!m_interstitial) {
        sendFailure();
        return;
    }
    // Counted ahead of the load and taken back if the SDK refuses it.
    ++runState().interstialShowedUp;
    if (m_interstitial->load(m_context.requests.buildAdRequest())) {
        --runState().interstialShowedUp;
        sendFailure();
    }
}

void Interstitials::showInterstitialAd(bool displayLoadMc) {
    if (!m_context.showAds) {
        // Nothing is shown while the app is away, and a caller that waits has to hear so.
        adTrace("show ads false");
        sendFailure();
        return;
    }
    if (!supported()) {
        adTrace("Interstitials not supported");
        m_context.send(AdMobAsV3::FAILED_LOAD);
        return;
    }
    if (m_request != Request::None) {
        adTrace("interstitial request already open");
        return;
    }
    adTrace("pending interstitial showed!");
    // The banner goes before the readiness test, so it is gone even when the show then fails.
    m_banner.destroyAd();
    // The overlay way leaves the test to the end of the bar, which gives an advert still loading
    // those seconds to arrive.
    if (displayLoadMc) {
        runOverlay();
        return;
    }
    if (showTestPasses()) {
        showNow();
        return;
    }
    adTrace("interstitial not ready or loadinterstitial was set autodisplay to true");
    m_context.send(AdMobAsV3::FAILED_LOAD);
}

// A tick handler for a timer that the caller runs: until the test passes it leaves the timer
// going, and the next tick tries again.
void Interstitials::timerHandlerEndShowInterstitialMc(Timer& timer) {
    if (!showTestPasses()) {
        adTrace("timer interstitial not ready");
        return;
    }
    timer.stop();
    // The timer is the caller's own, kept for this wait alone.
    timer.removeAllListeners();
    showNow();
    adTrace("timer interstitial stopped");
}

void Interstitials::timerHandlerEndShowInterstitialStoppedMc(Timer& /*timer*/) {
    if (m_request == Request::Showing) {
        // The advert came up in the meantime, and its close is the end.
        adTrace("timer interstitial ended with the interstitial up");
        return;
    }
    // Closed before removeOverlay, which would otherwise take the overlay for one cut short and
    // send both events again.
    closeRequest();
    m_context.send(AdMobAsV3::FAILED_LOAD);
    m_context.send(AdMobAsV3::TIMER_ENDED);
    adTrace("timer interstitial ended");
    removeOverlay();
}

void Interstitials::runOverlay() {
    // Callbacks left from an earlier close would remove the new overlay or fade its cover, so they
    // are dropped first.
    finishClosing();
    m_loadingMc = runtime().library().make<Loading>(Loading::LIBRARY_NAME);
    m_loadingMc->setName(std::string(LOADING_NAME));
    m_loadingMc->setPosition({0, 0});
    m_loadingMc->setWidth(m_context.stageWidth);
    m_loadingMc->setHeight(m_context.stageHeight);
    m_context.stage.addChild(m_loadingMc);
    m_frameLoaded = m_percentage = 0;
    m_request = Request::Overlay;
    m_loadingMc->addListener(Event::ENTER_FRAME, {this, &Interstitials::onOverlayTick});
}

void Interstitials::finishClosing() {
    // What an earlier close still had to fade goes at once.
    m_closing.releaseCallbacks();
    m_timerBlackScreen.reset();
    removeOverlay();
    takeOff(m_transitionRec.get());
    m_transitionRec.reset();
}

void Interstitials::onOverlayTick() {
    // Frames rather than time, so that the bar waits while the app is in the background.
    const double length = Stage::FRAME_RATE * OVERLAY_SECONDS;
    if (!m_context.deactivateMode)
        ++m_frameLoaded;
    // At 30 frames a second the length is 90: frame 45 sets the bar to 0.5, frame 89 gives 98
    // percent and returns, and frame 90 reaches 100 and goes on to the show.
    m_percentage = m_frameLoaded / length;
    m_loadingMc->bar().setScaleX(m_percentage);
    adTrace("percentage : " + std::to_string(m_percentage));
    if (int(std::floor(m_percentage * FULL_PERCENT)) < FULL_PERCENT)
        return;
    if (!m_interstitial) {
        adTrace("showLoadingCallBack error");
        overlayFailed();
        return;
    }
    if (!showTestPasses()) {
        overlayFailed();
        return;
    }
    adTrace("show interstitial now");
    if (GameRoot* root = GameRoot::instance())
        root->setPreloaderActive(true);
    showNow();
}

void Interstitials::overlayFailed() {
    adTrace("interstitial not ready or loadinterstitial was set autodisplay to true");
    closeRequest();
    // Listeners of the two events may remove the overlay or start another. The copy keeps this one
    // alive, and the comparison below leaves a newer one alone.
    const std::shared_ptr<Loading> overlay = m_loadingMc;
    m_context.send(AdMobAsV3::FAILED_LOAD);
    m_context.send(AdMobAsV3::TIMER_ENDED);
    if (!overlay || !overlay->parent() || overlay != m_loadingMc)
        return;
    runtime()
        .tweens()
        .to(*overlay, TRANSITION_DELAY, {{Property::Alpha, 0}})
        .eased(Ease::Linear)
        .delayed(TRANSITION_START_DELAY)
        .then(&m_closing, [this] { closeMcLoading(); });
}

void Interstitials::onShown() {
    adTrace("Interstitial Opened");
    // The request stays open until the advert closes; only the wait for the SDK's answer ends
    // here.
    if (m_showAnswerWait)
        m_showAnswerWait->stop();
    m_context.send(AdMobAsV3::SCREEN_PRESENTED);
    adTrace("Adding black transition scene");
    // A cover still fading from the last show would lose its pointer below and stay on the stage,
    // so it is removed first.
    takeOff(m_transitionRec.get());
    m_transitionRec = std::make_shared<Shape>();
    m_transitionRec->fillRect({0, 0, double(Stage::WIDTH), double(Stage::HEIGHT)}, COVER_COLOR);
    m_context.stage.addChild(m_transitionRec);
    if (!m_loadingMc || !m_loadingMc->parent())
        return;
    for (const auto& child : m_loadingMc->children())
        if (hiddenUnderCover(*child))
            child->setVisible(false);
}

void Interstitials::onDismissed() {
    adTrace("Interstitial Closed.");
    closeRequest();
    m_context.send(AdMobAsV3::SCREEN_DISMISSED);
    if (m_preload) {
        // The close can arrive before the activation notice, while showAds is still false, and the
        // preload would then return without loading.
        m_context.showAds = true;
        adTrace("preloading next interstitial");
        loadInterstitialAd(false, 0, true);
    }
    // With an overlay the game returns after about two seconds: 900 ms, the overlay's fade of 100,
    // another 900 in closeMcLoading and the cover's 100. Without one, the cover alone goes after
    // 900 + 100.
    if (m_loadingMc && m_loadingMc->parent()) {
        runtime().scheduler().after(&m_closing, TRANSITION_START_DELAY, [this] { fadeOverlayUnderCover(); });
        return;
    }
    runtime().scheduler().after(&m_closing, TRANSITION_START_DELAY, [this] { fadeOut(m_transitionRec); });
}

void Interstitials::fadeOverlayUnderCover() {
    adTrace("start tweening");
    if (m_loadingMc)
        runtime()
            .tweens()
            .to(*m_loadingMc, TRANSITION_DELAY, {{Property::Alpha, 0}})
            .eased(Ease::Linear)
            .then(&m_closing, [this] { closeMcLoading(); });
    // Should the fade never end, the overlay and the cover go all the same.
    m_timerBlackScreen = std::make_shared<Timer>(BLACK_SCREEN_SAFETY, 1);
    // This also fires after a fade that ended normally, so closeMcLoading has to bear a second
    // call; removeOverlay and fadeOut both test for a parent first.
    m_timerBlackScreen->addListener(Timer::TICK, {&m_closing, [this] {
                                                      adTrace("forcing close");
                                                      closeMcLoading();
                                                  }});
    m_timerBlackScreen->start();
}

void Interstitials::onFailedToShow(int code) {
    adTrace("ERROR receiving Interstitial Ad, error code: '" + std::to_string(code) + "'");
    showFailed();
}

void Interstitials::onShowUnanswered() {
    adTrace("no answer to the interstitial's show");
    showFailed();
}

void Interstitials::showFailed() {
    // Stops the answer timer too, so a failure the SDK reports is not followed by a second one for
    // silence.
    closeRequest();
    m_context.send(AdMobAsV3::FAILED_LOAD);
    removeOverlay();
    // Nothing was shown, so nothing may stay over the game.
    takeOff(m_transitionRec.get());
}

// The overlay goes at once under the cover, which fades 900 ms later. Called while the bar is
// still running, it ends that request as a failure through removeOverlay.
void Interstitials::closeMcLoading() {
    adTrace("closeMcLoading called");
    runtime().scheduler().after(&m_closing, TRANSITION_START_DELAY, [this] {
        adTrace("removing _transitionRec");
        fadeOut(m_transitionRec);
    });
    removeOverlay();
}

void Interstitials::fadeOut(const std::shared_ptr<Shape>& cover) {
    if (!cover || !cover->parent()) {
        adTrace("transitionRec doesnt exist");
        return;
    }
    // The callback holds its own pointer to the cover, so it removes the one that faded even if
    // m_transitionRec has been replaced since.
    runtime()
        .tweens()
        .to(*cover, TRANSITION_DELAY, {{Property::Alpha, 0}})
        .eased(Ease::Linear)
        .then(&m_closing, [cover] { takeOff(cover.get()); });
}

void Interstitials::removeOverlay() {
    // Read before closeRequest resets the state. The close in turn needs m_loadingMc still set to
    // take the frame listener off, so the pointer is dropped after it, and the events go last.
    const bool cutShort = m_request == Request::Overlay;
    if (cutShort)
        closeRequest();
    if (m_loadingMc && m_loadingMc->parent()) {
        m_loadingMc->removeFromParent();
        m_loadingMc.reset();
    }
    if (!cutShort)
        return;
    // Its three seconds were not over: the request ends here, with nothing shown.
    adTrace("loading overlay removed before its end");
    m_context.send(AdMobAsV3::FAILED_LOAD);
    m_context.send(AdMobAsV3::TIMER_ENDED);
}

} // namespace brimlo
