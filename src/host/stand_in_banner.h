// A banner view of the advertising SDK's stand-in: once loaded, a strip marked as a test banner, centred at
// the top or the bottom of the screen, at the size a phone gives a standard banner.
#pragma once

#include "host/stand_in_advert_sdk.h"
#include "host/stand_in_card.h"
#include "runtime/time/scheduler.h"

namespace brimlo {

class StandInBanner : public BannerView, public Owner {
public:
    /// A standard banner in device-independent pixels, which a phone scales by its density.
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 50;

    StandInBanner(StandInAdvertSdk& sdk, std::string unitId);

    void listen(AdEvents events) override { m_events = std::move(events); }
    std::optional<std::string> load(const AdRequest& request) override;
    bool isLoaded() const override { return m_loaded; }
    /// A banner shows wherever it is placed once loaded; showing it only makes it visible.
    void show() override { setVisible(true); }
    void place(Place where) override;
    void setVisible(bool visible) override;
    void destroy() override;
    int widthInPixels() const override { return m_loaded ? m_width : 0; }
    int heightInPixels() const override { return m_loaded ? m_height : 0; }

private:
    void loadEnded();
    void putUp();
    void layOut() const;

    StandInAdvertSdk& m_sdk;
    std::string m_unitId;
    AdEvents m_events;
    Place m_place = Place::Bottom;
    bool m_visible = true;
    bool m_loaded = false;
    bool m_destroyed = false;
    int m_width = 0;
    int m_height = 0;
    Scheduler::Id m_loading = Scheduler::Id::None;
    std::unique_ptr<StandInCard> m_card;
};

} // namespace brimlo
