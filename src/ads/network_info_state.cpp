/*
 * Compares the reachability at each network change with the one last recorded, and reloads only on
 * a step from unreachable to reachable. The reload runs at once or, while the advert service
 * reports deactivate mode, from its ACTIVATE_ON event. The first change event only sets the
 * baseline.
 */
#include "ads/network_info_state.h"

#include "ads/ad_mob.h"
#include "ads/advert_trace.h"
#include "platform/log.h"

namespace brimlo {

NetworkInfoState::NetworkInfoState(std::weak_ptr<AdMobAsV3> admobInstance)
    : m_admob(std::move(admobInstance)) {
    // The runtime's reachability exists on every device.
    runtime().application().addListener(Event::NETWORK_CHANGE, {this, &NetworkInfoState::onNetworkChange});
}

bool NetworkInfoState::isConnected() const {
    return runtime().networkReachable();
}

void NetworkInfoState::trace(std::string_view line) const {
    runtime().platform().log.trace("[NetworkInfoState] " + std::string(line));
}

void NetworkInfoState::onNetworkChange() {
    trace("inApp_networkInfo_changeHandler calle");
    const bool reachable = isConnected();
    trace("inApp_networkInfo_changeHandler calle state : " + traceFlag(reachable) +
          " - previous state : " + traceFlag(m_previousNetworkState));
    if (!m_inited) {
        // The first report only says how things stand; it is no return.
        trace("network null");
        m_inited = true;
        m_previousNetworkState = reachable;
        return;
    }
    const auto admob = m_admob.lock();
    if (reachable && !m_previousNetworkState && admob) {
        trace("connection is back on");
        if (admob->deactivateMode()) {
            admob->addListener(AdMobAsV3::ACTIVATE_ON, {this, &NetworkInfoState::onActivateOn});
        } else {
            trace("reload admob now");
            reload();
        }
    }
    // Recorded even when the reload is put off, so a repeated report does not count as another
    // return: unreachable, reachable, reachable gives one reload.
    m_previousNetworkState = reachable;
}

void NetworkInfoState::onActivateOn() {
    trace("reload admobActivateBackOn");
    // One deferred reload per return: left registered, this handler would reload again on later
    // activations.
    if (const auto admob = m_admob.lock())
        admob->removeListener(AdMobAsV3::ACTIVATE_ON, {this, &NetworkInfoState::onActivateOn});
    reload();
}

void NetworkInfoState::reload() {
    if (const auto admob = m_admob.lock()) {
        // Loads without displaying, with no wait and marked as a preload.
        admob->loadInterstitialAd(false, 0, true);
        admob->rewardVideoLoadNewOne();
    }
    if (hndNewWork)
        hndNewWork();
}

} // namespace brimlo
