// The device's advertising identifier and its limit-ad-tracking flag; on iOS, when the consent variables
// allow it, the tracking prompt first.
#pragma once

#include "runtime/core/event_dispatcher.h"
#include "runtime/time/scheduler.h"

#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

enum class TrackingStatus;

class AdId : public Owner {
public:
    static constexpr std::string_view IDFA_RECEIVED = "IDFA_RECEIVED";
    /// How long a silent identifier service may keep the game waiting; the prompt has no limit.
    static constexpr Milliseconds PATIENCE{10000};

    /// Makes the one object the first time; later calls do nothing.
    static void init();
    /// Throws "Call init method first" before `init`.
    static AdId& instance();
    /// Throws "Instantiate with init() first" unless called by `init`.
    explicit AdId(int key);

    /// The class-wide channel on which every request ends with "IDFA_RECEIVED".
    static EventDispatcher& channel();
    static bool isSupported();

    void loadIDFA();
    const std::optional<std::string>& id() const { return m_id; }
    /// True when tracking is limited, or no identifier could be had.
    bool trackingEnabled() const { return m_trackingEnabled; }

    static void log_trace(std::string_view line);

private:
    bool mayAskForTracking() const;
    void goOnBy(TrackingStatus status);
    void fetch();
    void noIdentifier();
    void received();

    int m_fetch = 0;
    Scheduler::Id m_patience = Scheduler::Id::None;
    std::optional<std::string> m_id;
    bool m_trackingEnabled = false;
};

} // namespace brimlo
