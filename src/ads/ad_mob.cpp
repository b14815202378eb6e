#include "ads/ad_mob.h"

#include "platform/log.h"
#include "runtime/runtime.h"

namespace brimlo {

AdMobAsV3::AdMobAsV3(Stage& /*stage*/, AdvertUnits units, int /*stageWidth*/, int /*stageHeight*/,
                     bool /*isChildDirected*/, bool /*testEnabled*/, bool /*preloadInterstitial*/)
    : m_units(std::move(units)) {
    // No advertising SDK is linked into this build, so no device of it has adverts.
    if (!m_supported)
        trace("AdMob is not supported on this platform.");
}

void AdMobAsV3::setVisibility(bool /*visible*/) {
    // There is never a banner view without the SDK.
    trace("cant change visibility - do you have an ad loaded?");
}

void AdMobAsV3::showInterstitialAd(bool /*displayLoadMc*/) {
    if (!runtime().active())
        return;
    reportFailure();
}

void AdMobAsV3::loadInterstitialAd(bool /*autoDisplay*/, int /*maxDelaySecond*/, bool /*preload*/) {
    reportFailure();
}

void AdMobAsV3::trace(std::string_view line) const {
    runtime().platform().log.trace("[AdMob] " + std::string(line));
}

void AdMobAsV3::reportFailure() {
    dispatch(Event(FAILED_LOAD));
}

} // namespace brimlo
