#include "crosspromotion/zen_tiq.h"

#include "platform/log.h"
#include "runtime/display/sprite.h"
#include "runtime/runtime.h"

namespace brimlo {

namespace {

/// The service's state for one run.
struct Service : Owner {
    std::weak_ptr<Sprite> container;
    std::string key;
    int bannerVersion = 2;
    int bannerAlign = 0;
    bool started = false;
    bool moreGamesShown = false;
    BannerPlacement banner;
    EventDispatcher events;

    void onKey(KeyEvent& event) {
        // Back and Menu close the more-games list first, and go no further when they did.
        if (event.key() != Key::Back && event.key() != Key::Menu)
            return;
        if (event.key() == Key::Back)
            event.preventDefault();
        if (!moreGamesShown)
            return;
        moreGamesShown = false;
        events.dispatch(Event(ZenTiq::MORE_APPS_DISMISSED));
        event.stopImmediatePropagation();
    }
};

constexpr int KEY_PRIORITY = 100;

Service& service() {
    return runtime().single<Service>();
}

void trace(std::string_view line) {
    runtime().platform().log.trace("[ZENTIQ] " + std::string(line));
}

} // namespace

void ZenTiq::init(Sprite& container, std::string key, int bannerVersion, int bannerAlign) {
    auto& state = service();
    state.container = share(container);
    state.key = std::move(key);
    state.bannerVersion = bannerVersion;
    state.bannerAlign = bannerAlign;
}

void ZenTiq::initByEvent() {
    auto& state = service();
    if (state.started)
        return;
    state.started = true;
    runtime().application().addListener(KeyEvent::KEY_DOWN, {&state, &Service::onKey},
                                        {.priority = KEY_PRIORITY});
    trace("started");
}

bool ZenTiq::started() {
    return service().started;
}

EventDispatcher& ZenTiq::DISPACHER() {
    return service().events;
}

void ZenTiq::showMoreGamesApp(Sprite& /*container*/) {
    // The list comes from the maker's server; until one has come there is nothing to show.
    trace("no more-games list to show");
}

void ZenTiq::show(Sprite& /*holder*/, const BannerPlacement& placement) {
    // The placement is kept for the banner that a prepared set of games would fill.
    service().banner = placement;
}

void ZenTiq::showInterstitialAds(Sprite& /*container*/, int /*delayMilSec*/) {
    if (!started())
        return;
    trace("no house interstitial stored");
}

} // namespace brimlo
