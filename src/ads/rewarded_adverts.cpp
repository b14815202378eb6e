/*
 * Keeps one or two rewarded advert units loaded, shows the main one on request and turns the SDK's
 * callbacks into flags and events on the shared advert context. The two make methods create a
 * unit, attach its handlers and start the first load. After that each unit runs in a circle:
 * loaded, shown, dismissed, and the dismissal itself asks for the next load. The overwrite switch
 * decides which unit serves the main reward, and it is read afresh at each use, not stored. The
 * context's `showAds` is shared state: while it is false no show starts here, and a dismissal sets
 * it back to true.
 */
#include "ads/rewarded_adverts.h"

#include "ads/ad_mob.h"
#include "ads/advert_run_state.h"
#include "ads/advert_trace.h"

#include <sstream>

namespace brimlo {

namespace {

std::string quotedCode(int code) {
    return "'" + std::to_string(code) + "'";
}

// A stream rather than `std::to_string`, which would write six decimals: 10.0 of type coins reads
// "Reward amount 10 won for type coins", not "10.000000".
std::string rewardLine(double amount, const std::string& type) {
    std::ostringstream line;
    line << "Reward amount " << amount << " won for type " << type;
    return line.str();
}

/// Drops an SDK answer that arrives after the service has gone.
template <class Action>
auto guarded(const Owner& owner, Action action) {
    // The handlers capture a raw `this`, so the lifetime has to be checked before the action
    // touches anything. The generic parameter list lets one wrapper fit handlers with no argument,
    // with an error code, or with an amount and a type.
    return [alive = owner.lifetime(), action](auto... arguments) {
        if (!alive.expired())
            action(arguments...);
    };
}

} // namespace

bool RewardedAdverts::overwrite() {
    return runtime().single<AdvertRunState>().rewardOverwriteByInterstitial;
}

// `m_rewardedInterstitialAd` can hold either the main unit or the separate one, and
// `m_separateUnit` tells which. If the run starts with the switch off, makes the separate unit and
// then turns the switch on, this returns null instead of passing off the separate unit as the main
// one. Callers therefore have to check for null even after a successful start.
AdUnit* RewardedAdverts::rewardUnit() const {
    return overwrite() ? (m_separateUnit ? nullptr : m_rewardedInterstitialAd.get())
                       : m_rewardedVideoAd.get();
}

// Leaves the pointers null when the id is empty or the SDK lacks the kind that the switch asks
// for; there is no fall-back from one kind to the other.
void RewardedAdverts::makeRewardUnit() {
    if (m_rewardId.empty())
        return;
    if (!overwrite() && m_context.sdk.supports(AdKind::RewardedVideo)) {
        m_rewardedVideoAd = m_context.sdk.make(AdKind::RewardedVideo, m_rewardId);
        if (!m_rewardedVideoAd)
            return;
        adTrace("constructor() init Reward Video Ad");
        AdEvents events = rewardEvents();
        events.failedToLoad = {}; // the video reports a failed load by no event at all
        // The handlers go in before the first load is requested, so its answer finds them in
        // place.
        m_rewardedVideoAd->listen(std::move(events));
        rewardVideoLoadNewOne();
    } else if (overwrite() && m_context.sdk.supports(AdKind::RewardedInterstitial)) {
        m_rewardedInterstitialAd = m_context.sdk.make(AdKind::RewardedInterstitial, m_rewardId);
        if (!m_rewardedInterstitialAd)
            return;
        adTrace(
            "constructor() init Reward Interstitial Ad with same callback than Reward Video Ads with id " +
            m_rewardId);
        m_rewardedInterstitialAd->listen(rewardEvents());
        rewardVideoLoadNewOne();
    }
}

void RewardedAdverts::makeSeparateUnit() {
    // With the switch on, the interstitial pointer belongs to the main unit, and making another
    // here would replace it.
    if (overwrite() || m_rewardIntId.empty() || !m_context.sdk.supports(AdKind::RewardedInterstitial))
        return;
    m_rewardedInterstitialAd = m_context.sdk.make(AdKind::RewardedInterstitial, m_rewardIntId);
    if (!m_rewardedInterstitialAd)
        return;
    // Set only once the unit exists. `rewardIntLoadNewOne()` relies on this and uses the pointer
    // without a null check of its own.
    m_separateUnit = true;
    adTrace("constructor() init Reward Interstitial Ad Normally");
    m_rewardedInterstitialAd->listen(separateEvents());
    rewardIntLoadNewOne();
}

// Handlers for the main unit, whichever kind it is. They send the REWARDED_* events for loading,
// opening, closing and earning, so listeners need not know whether a video or an interstitial was
// shown.
AdEvents RewardedAdverts::rewardEvents() {
    return {
        .loaded = guarded(*this,
                          [this] {
                              m_rewardAdLoaded = true;
                              adTrace(overwrite() ? "Reward Interstitial Received" : "Reward Received");
                              m_context.send(AdMobAsV3::REWARDED_RECEIVED);
                          }),
        .failedToLoad =
            guarded(*this,
                    [this](int code) {
                        adTrace("ERROR receiving Reward Interstitial Ad, error code: " + quotedCode(code));
                        m_rewardIntReceived = false;
                        m_context.send(AdMobAsV3::REWARDED_INT_FAILED_LOAD);
                    }),
        .failedToShow = guarded(*this,
                                [this](int code) {
                                    adTrace("ERROR receiving Reward Ad, error code: " + quotedCode(code));
                                    m_rewardReceived = false;
                                    m_context.send(AdMobAsV3::FAILED_LOAD);
                                }),
        .shown = guarded(*this,
                         [this] {
                             adTrace("Reward Opened");
                             m_context.send(AdMobAsV3::REWARDED_OPENED);
                             // A new showing starts unearned. Without this, a reward from the
                             // previous advert would still be reported by `didReceiveReward()`.
                             m_rewardReceived = false;
                             m_rewardAdLoaded = false;
                         }),
        .dismissed = guarded(*this,
                             [this] {
                                 adTrace("Rewarded video closed.");
                                 m_context.send(AdMobAsV3::REWARDED_CLOSED);
                                 // Has to be false before the preload below, since
                                 // `rewardVideoLoadNewOne()` returns at once while the flag is
                                 // set. The reward flag is left alone, so `didReceiveReward()` can
                                 // still be asked after the close.
                                 m_rewardAdLoaded = false;
                                 m_context.showAds = true;
                                 adTrace("Preloading next reward");
                                 rewardVideoLoadNewOne();
                             }),
        .rewarded = guarded(*this,
                            [this](double amount, const std::string& type) {
                                adTrace(rewardLine(amount, type));
                                m_rewardReceived = true;
                                m_context.send(AdMobAsV3::REWARDED_REWARDED);
                            }),
    };
}

AdEvents RewardedAdverts::separateEvents() {
    // Shared by both failure handlers and copied into each. It runs only through `guarded`, which
    // protects the `this` it holds, and its texts are literals, so the view stays valid.
    auto failed = [this](std::string_view what, int code) {
        adTrace(std::string(what) + quotedCode(code));
        m_rewardIntReceived = false;
        m_context.send(AdMobAsV3::REWARDED_INT_FAILED_LOAD);
    };
    return {
        .loaded = guarded(*this,
                          [this] {
                              m_rewardIntAdLoaded = true;
                              adTrace("Reward Interstitial Received");
                              m_context.send(AdMobAsV3::REWARDED_INT_RECEIVED);
                          }),
        .failedToLoad = guarded(
            *this,
            [failed](int code) { failed("ERROR dispatch Reward Interstitial Ad, error code: ", code); }),
        .failedToShow = guarded(
            *this,
            [failed](int code) { failed("ERROR receiving Reward Interstitial Ad, error code: ", code); }),
        .shown = guarded(*this,
                         [this] {
                             adTrace("Reward Interstitial Opened");
                             m_context.send(AdMobAsV3::REWARDED_INT_OPENED);
                             m_rewardIntReceived = false;
                             m_rewardIntAdLoaded = false;
                         }),
        .dismissed = guarded(*this,
                             [this] {
                                 adTrace("Rewarded interstitial closed.");
                                 m_context.send(AdMobAsV3::REWARDED_INT_CLOSED);
                                 // As with the main unit, the loaded flag must drop first or the
                                 // load below would be skipped.
                                 m_rewardIntAdLoaded = false;
                                 m_context.showAds = true;
                                 adTrace("Preloading next reward interstitial");
                                 rewardIntLoadNewOne();
                             }),
        .rewarded = guarded(*this,
                            [this](double amount, const std::string& type) {
                                adTrace(rewardLine(amount, type));
                                m_rewardIntReceived = true;
                                m_context.send(AdMobAsV3::REWARDED_INT_REWARDED);
                            }),
    };
}

void RewardedAdverts::rewardVideoLoadNewOne() {
    // Prevents a second request while an advert is waiting to be shown. The flag follows the
    // events, whereas `isRewardAdLoaded()` asks the unit itself.
    if (m_rewardAdLoaded)
        return;
    const std::string kind = overwrite() ? "Reward Interstitial Ad" : "Reward Video Ad";
    adTrace("rewardVideoLoadNewOne() " + kind + " interstitial reward id : " + m_rewardId);
    if (m_rewardId.empty())
        return;
    adTrace("rewardVideoLoadNewOne() " + kind);
    AdUnit* unit = rewardUnit();
    if (!unit || unit->load(m_context.requests.buildAdRequest()))
        adTrace(overwrite() ? "rewardVideoLoadNewOne() Reward Interstitial Ad ERROR"
                            : "rewardVideoLoadNewOne() Reward Video  Ad ERROR");
}

bool RewardedAdverts::isRewardAdLoaded() const {
    adTrace(overwrite() ? "isRewardAdLoaded() Interstitial Ad" : "isRewardAdLoaded() Video Ad");
    const AdUnit* unit = rewardUnit();
    return unit && unit->isLoaded();
}

// Either shows the main unit or sends FAILED_LOAD, except while `showAds` is false, when it
// returns without any event. A failed attempt does not start a load.
void RewardedAdverts::showRewardAd() {
    if (!m_context.showAds)
        return;
    const bool asInterstitial = overwrite();
    adTrace(asInterstitial ? "ShowRewardAd() Interstitial Ad will be shown"
                           : "ShowRewardAd() Video Ad will be shown");
    if (!m_context.sdk.supports(asInterstitial ? AdKind::RewardedInterstitial : AdKind::RewardedVideo)) {
        adTrace(asInterstitial ? "Reward Interstitial Ad not supported" : "Reward Ad not supported");
        m_context.send(AdMobAsV3::FAILED_LOAD);
        return;
    }
    AdUnit* unit = rewardUnit();
    // A loaded unit is not enough: the context must also have been settled for 2000 ms. An advert
    // that is ready too early takes the same FAILED_LOAD path as one that is missing.
    if (unit && unit->isLoaded() && m_context.settledFor(Milliseconds(ACTIVATE_TIME_DELAY_REWARD))) {
        adTrace(asInterstitial ? "Show Reward Interstitial Ad" : "Show Reward Ad");
        unit->show();
        return;
    }
    m_context.send(AdMobAsV3::FAILED_LOAD);
    adTrace(asInterstitial ? "The rewarded interstitial is not yet preloaded!"
                           : "The rewarded video is not yet preloaded!");
    // The callback is optional, and calling an empty `std::function` would throw.
    if (!runtime().networkReachable() && showNoNetwork)
        showNoNetwork();
}

void RewardedAdverts::rewardIntLoadNewOne() {
    if (m_rewardIntAdLoaded || m_rewardIntId.empty() || !m_separateUnit)
        return;
    // A refused load is left to the next close or network return.
    (void)m_rewardedInterstitialAd->load(m_context.requests.buildAdRequest());
}

// Looks at the pointer alone, so in the overwrite form it reports on the main unit, which is then
// held there.
bool RewardedAdverts::isRewardIntAdLoaded() const {
    return m_rewardedInterstitialAd && m_rewardedInterstitialAd->isLoaded();
}

} // namespace brimlo
