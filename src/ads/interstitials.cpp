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
    return typeid(child) == typeid(TextField) || typeid(child) == typeid(MovieClip);
}

} // namespace

Interstitials::Interstitials(AdvertContext& context, BannerSpace& banner, std::string unitId, bool preload)
    : m_context(context), m_banner(banner), m_unitId(std::move(unitId)), m_preload(preload) {}

Interstitials::~Interstitials() {
    takeOff(m_loadingMc.get());
    takeOff(m_transitionRec.get());
}

void Interstitials::makeUnit() {
    m_interstitial = m_context.sdk.make(AdKind::Interstitial, m_unitId);
    if (!m_interstitial)
        return;
    const Lifetime alive = lifetime();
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
    m_interstitial->show();
    ++runState().interstialShowedUp;
}

void Interstitials::loadInterstitialAd(bool autoDisplay, int maxDelaySecond, bool preload) {
    if (!m_context.showAds) {
        adTrace("show ads false");
        return;
    }
    if (!supported()) {
        adTrace("Interstitials Ad not supported");
        m_context.send(AdMobAsV3::FAILED_LOAD);
        return;
    }
    if (runState().interstialShowedUp >= runState().interstialShowedUpMax) {
        adTrace("reached Maximum Interstitial Limit");
        m_context.send(AdMobAsV3::FAILED_LOAD);
        return;
    }
    if (autoDisplay)
        autoDisplayLoad();
    else if (preload)
        preloadLoad();
    else
        waitLoad(maxDelaySecond);
}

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
    const auto refused = m_interstitial->load(m_context.requests.buildAdRequest());
    adTrace("preloading ad load interstitial");
    if (refused) {
        adTrace("error preloading ad load interstitial , error : " + *refused);
        m_context.send(AdMobAsV3::FAILED_LOAD);
    }
}

void Interstitials::waitLoad(int maxDelaySecond) {
    if (!m_interstitial)
        return;
    if (isInterstitialReady()) {
        adTrace("interstitial ready");
        m_context.timer = std::make_shared<Timer>(READY_WAIT, 1);
    } else {
        const auto refused = m_interstitial->load(m_context.requests.buildAdRequest());
        adTrace("load interstitial");
        if (refused) {
            adTrace("error to load interstitial, error : " + *refused);
            m_context.timer.reset();
            m_context.send(AdMobAsV3::FAILED_LOAD);
            return;
        }
        m_context.timer = std::make_shared<Timer>(WAIT_TICK, maxDelaySecond);
    }
    m_context.timer->addListener(Timer::TICK, {this, &Interstitials::onWaitTick});
    m_context.timer->addListener(Event::COMPLETE, {this, &Interstitials::onWaitEnded});
    m_context.timer->start();
}

void Interstitials::onWaitTick() {
    Timer& timer = *m_context.timer;
    if (m_interstitial->isLoaded() && m_context.showAds) {
        timer.stop();
        showInterstitialAd(false);
        adTrace("timer interstitial stopped");
    } else if (!m_context.showAds && m_context.deactivateMode) {
        adTrace("timer is extended");
        if (timer.repeatCount() != Timer::FOREVER)
            timer.setRepeatCount(timer.repeatCount() + 1);
    } else {
        adTrace("timer interstitial not ready");
    }
}

void Interstitials::onWaitEnded() {
    m_context.send(AdMobAsV3::FAILED_LOAD);
    m_context.send(AdMobAsV3::TIMER_ENDED);
    adTrace("Timer interstitial ended");
}

void Interstitials::autoDisplayLoad() {
    if (!m_interstitial) {
        m_context.send(AdMobAsV3::FAILED_LOAD);
        return;
    }
    ++runState().interstialShowedUp;
    if (m_interstitial->load(m_context.requests.buildAdRequest())) {
        --runState().interstialShowedUp;
        m_context.send(AdMobAsV3::FAILED_LOAD);
    }
}

void Interstitials::showInterstitialAd(bool displayLoadMc) {
    if (!m_context.showAds)
        return;
    if (!supported()) {
        adTrace("Interstitials not supported");
        m_context.send(AdMobAsV3::FAILED_LOAD);
        return;
    }
    // An overlay that is already running answers this request too, with its own end.
    if (displayLoadMc && m_overlayRunning)
        return;
    adTrace("pending interstitial showed!");
    m_banner.destroyAd();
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
    m_context.send(AdMobAsV3::FAILED_LOAD);
    m_context.send(AdMobAsV3::TIMER_ENDED);
    adTrace("timer interstitial ended");
    removeOverlay();
}

void Interstitials::runOverlay() {
    finishClosing();
    m_loadingMc = runtime().library().make<Loading>(Loading::LIBRARY_NAME);
    m_loadingMc->setName(std::string(LOADING_NAME));
    m_loadingMc->setPosition({0, 0});
    m_loadingMc->setWidth(m_context.stageWidth);
    m_loadingMc->setHeight(m_context.stageHeight);
    m_context.stage.addChild(m_loadingMc);
    m_frameLoaded = m_percentage = 0;
    m_overlayRunning = true;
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
    m_percentage = m_frameLoaded / length;
    m_loadingMc->bar().setScaleX(m_percentage);
    adTrace("percentage : " + std::to_string(m_percentage));
    if (int(std::floor(m_percentage * FULL_PERCENT)) < FULL_PERCENT)
        return;
    m_loadingMc->removeListener(Event::ENTER_FRAME, {this, &Interstitials::onOverlayTick});
    m_overlayRunning = false;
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
    m_context.send(AdMobAsV3::SCREEN_PRESENTED);
    adTrace("Adding black transition scene");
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
    m_context.send(AdMobAsV3::SCREEN_DISMISSED);
    if (m_preload) {
        m_context.showAds = true;
        adTrace("preloading next interstitial");
        loadInterstitialAd(false, 0, true);
    }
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
    m_timerBlackScreen->addListener(Timer::TICK, {&m_closing, [this] {
                                                      adTrace("forcing close");
                                                      closeMcLoading();
                                                  }});
    m_timerBlackScreen->start();
}

void Interstitials::onFailedToShow(int code) {
    adTrace("ERROR receiving Interstitial Ad, error code: '" + std::to_string(code) + "'");
    m_context.send(AdMobAsV3::FAILED_LOAD);
    m_overlayRunning = false;
    removeOverlay();
    // Nothing was shown, so nothing may stay over the game.
    takeOff(m_transitionRec.get());
}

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
    runtime()
        .tweens()
        .to(*cover, TRANSITION_DELAY, {{Property::Alpha, 0}})
        .eased(Ease::Linear)
        .then(&m_closing, [cover] { takeOff(cover.get()); });
}

void Interstitials::removeOverlay() {
    if (m_loadingMc && m_loadingMc->parent()) {
        m_loadingMc->removeFromParent();
        m_loadingMc.reset();
    }
}

} // namespace brimlo
