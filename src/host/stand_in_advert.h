// A full-screen advert of the advertising SDK's stand-in: an interstitial, or a rewarded advert that grants
// its reward after a few seconds on screen. It loads after a delay and shows as a test card.
#pragma once

#include "host/stand_in_advert_sdk.h"
#include "host/stand_in_card.h"
#include "runtime/time/scheduler.h"

namespace brimlo {

class StandInAdvert : public AdUnit, public Owner {
public:
    StandInAdvert(StandInAdvertSdk& sdk, AdKind kind, std::string unitId);

    void listen(AdEvents events) override { m_events = std::move(events); }
    std::optional<std::string> load(const AdRequest& request) override;
    bool isLoaded() const override { return m_loaded; }
    void show() override;

private:
    bool rewarded() const { return m_kind != AdKind::Interstitial; }
    void loadEnded();
    void failToShow(int code);
    void appear();
    void watch();
    void showProgress();
    void close();
    /// Calls `event` with `arguments` where the game listens for it.
    template <class Callback, class... Arguments>
    static void send(const Callback& event, Arguments&&... arguments) {
        if (event)
            event(std::forward<Arguments>(arguments)...);
    }

    StandInAdvertSdk& m_sdk;
    AdKind m_kind;
    std::string m_unitId;
    AdEvents m_events;
    Scheduler::Id m_loading = Scheduler::Id::None;
    Scheduler::Id m_watching = Scheduler::Id::None;
    bool m_loaded = false;
    Milliseconds m_watched{0};
    std::unique_ptr<StandInCard> m_card;
};

} // namespace brimlo
