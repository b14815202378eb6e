/*
 * Wires the advert parts to one shared context and drives them through start-up and the app's
 * changes of foreground. Control runs from the constructor to the consent gate, from there to the
 * SDK's initialisation, and from its answer to the making of the units; until that answer the
 * parts exist without adverts to load. The application handlers write the foreground flags and the
 * activation time in the context, which the parts read before they load or show. Counters and
 * flags that outlast one object live in the run state.
 */
#include "ads/ad_mob.h"

#include "ads/advert_run_state.h"
#include "ads/advert_trace.h"
#include "boot/boot_up.h"
#include "platform/device.h"
#include "runtime/time/timer.h"

#include <cmath>

namespace brimlo {

namespace {

/// A diagonal from which a screen counts as a tablet's.
constexpr double TABLET_INCHES = 7;

AdvertRunState& runState() {
    return runtime().single<AdvertRunState>();
}

bool onIos() {
    return runtime().platform().device.facts().manufacturer.find("iOS") != std::string::npos;
}

} // namespace

bool AdMobAsV3::isInit() {
    return runState().isInit;
}

int AdMobAsV3::interstialShowedUp() {
    return runState().interstialShowedUp;
}

int AdMobAsV3::interstialShowedUpMax() {
    return runState().interstialShowedUpMax;
}

void AdMobAsV3::setRewardOverwriteByInterstitial(bool overwrite) {
    runState().rewardOverwriteByInterstitial = overwrite;
}

// The parts keep a reference to m_context and take their ids from m_units, so both have to be
// built before them. Test mode swaps the unit ids, while the iOS app id still comes from the
// build's own units.
AdMobAsV3::AdMobAsV3(Stage& stage, const AdvertUnits& units, int /*stageWidth*/, int /*stageHeight*/,
                     bool /*isChildDirected*/, bool testEnabled, bool preloadInterstitial,
                     const AdvertTesting& testing)
    : m_context{.sdk = runtime().platform().phone.adverts,
                .stage = stage,
                .stageWidth = Stage::WIDTH,
                .stageHeight = Stage::HEIGHT,
                .events = *this,
                .requests = AdRequestSettings(testing.testDevices)},
      m_units(choose(testEnabled ? testing.sampleUnits : units)),
      m_iosAppId(units.iosAppId),
      m_banner(m_context, m_units.banner),
      m_interstitials(m_context, m_banner, m_units.interstitial, preloadInterstitial),
      m_rewarded(m_context, m_units.reward, m_units.rewardInt) {
    // Set before the support test, so the flag says that a service was made, not that adverts
    // work; m_sdkReady tells the latter.
    runState().isInit = true;
    if (!isSupported()) {
        adTrace("AdMob is not supported on this platform.");
        return;
    }
    waitForConsent();
}

AdMobAsV3::~AdMobAsV3() = default;

AdMobAsV3::ChosenUnits AdMobAsV3::choose(const AdvertUnits& units) {
    if (onIos())
        return {units.iosInterstitial, units.iosBanner, units.iosReward, units.iosRewardInt};
    return {units.androidInterstitial, units.androidBanner, units.androidReward, units.androidRewardInt};
}

bool AdMobAsV3::isSupported() const {
    return m_context.sdk.isSupported();
}

double AdMobAsV3::getScreenInche() const {
    const Screen& screen = runtime().platform().device.facts().screen;
    return screen.dpi > 0 ? std::hypot(screen.width, screen.height) / screen.dpi : 0;
}

bool AdMobAsV3::isTablet() const {
    return getScreenInche() >= TABLET_INCHES;
}

void AdMobAsV3::waitForConsent() {
    BootUp& gate = BootUp::instance();
    if (gate.isInit()) {
        onConsent();
        return;
    }
    gate.addListener(BootUp::CONSENT_ACQUIRE, {this, &AdMobAsV3::onConsent});
}

void AdMobAsV3::onConsent() {
    BootUp& gate = BootUp::instance();
    adTrace("consent acquired with IBA value : " + traceFlag(gate.isIBA()));
    gate.removeListener(BootUp::CONSENT_ACQUIRE, {this, &AdMobAsV3::onConsent});
    adTrace("Init AdMob...");
    // The SDK may answer after the service is gone, so the lifetime is tested before `this` is
    // touched.
    m_context.sdk.initialise([alive = lifetime(), this] {
        if (!alive.expired())
            onInitialised();
    });
    EventDispatcher& application = runtime().application();
    application.addListener(Event::DEACTIVATE, {this, &AdMobAsV3::onDeactivate});
    application.addListener(Event::EXITING, {this, &AdMobAsV3::onExiting});
    application.addListener(Event::ACTIVATE, {this, &AdMobAsV3::onActivate});
}

void AdMobAsV3::onInitialised() {
    const bool interstitials = m_context.sdk.supports(AdKind::Interstitial);
    adTrace("initialisedHandler() called [interstitial support] : " + traceFlag(interstitials) +
            " id: " + m_units.interstitial);
    m_sdkReady = true;
    if (interstitials)
        m_interstitials.makeUnit();
    m_rewarded.makeRewardUnit();
    m_banner.makeView();
    m_rewarded.makeSeparateUnit();
}

void AdMobAsV3::onDeactivate() {
    adTrace("onDeactivate AdMob");
    m_context.showAds = false;
    m_context.deactivateMode = true;
}

// Leaves deactivateMode alone, so an exit notice by itself does not make a running wait extend
// itself.
void AdMobAsV3::onExiting() {
    adTrace("onExiting AdMob");
    m_context.showAds = false;
}

void AdMobAsV3::onActivate() {
    adTrace("onActivate AdMob");
    m_context.timerLastActivate = runtime().platform().clock.now();
    m_context.showAds = true;
    // The foreground state is restored before any event goes out, so that listeners can load again
    // at once.
    m_context.deactivateMode = false;
    // A wait or a delayed destroy that was running when the app left cannot be trusted on its return.
    const bool waitStopped = m_interstitials.stopWait();
    // The interstitial's wait was stopped above, outside this condition, because the short circuit
    // would otherwise skip it whenever a delayed destroy was running.
    if (m_banner.stopDelayedDestroy() || waitStopped) {
        m_interstitials.sendFailure();
        dispatch(Event(TIMER_ENDED));
    }
    dispatch(Event(ACTIVATE_ON));
}

} // namespace brimlo
