// Watches the network, and when it comes back after a loss asks the advert service to load again and tells
// the cross-promotion service; while the app is in the background the reload waits for its return.
#pragma once

#include "runtime/core/event_dispatcher.h"

#include <functional>
#include <memory>

namespace brimlo {

class AdMobAsV3;

class NetworkInfoState : public EventDispatcher {
public:
    /// The service is held weakly: a watcher that outlives it does nothing.
    explicit NetworkInfoState(std::weak_ptr<AdMobAsV3> admobInstance);

    bool isConnected() const;
    /// What the cross-promotion service does when the network has come back; unset, nothing.
    std::function<void()> hndNewWork;

private:
    void trace(std::string_view line) const;
    void onNetworkChange();
    void reload();
    void onActivateOn();

    std::weak_ptr<AdMobAsV3> m_admob;
    bool m_previousNetworkState = false;
    bool m_inited = false;
};

} // namespace brimlo
