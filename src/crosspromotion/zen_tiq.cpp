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
    bool inited = false;
    bool moreGamesEnable = false;
    std::string age = "-1";
    std::string url = "zentiq/";
    EventDispatcher events;
};

Service& service() {
    return runtime().single<Service>();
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
    if (!state.inited)
        initWithData(state.key, state.bannerVersion, state.bannerAlign);
}

void ZenTiq::initWithData(const std::string&, int, int) {
    service().inited = true;
}

bool ZenTiq::inited() {
    return service().inited;
}
void ZenTiq::hndNewWork() {}
void ZenTiq::scanInstalledGames(const std::string&, const std::string&) {}
void ZenTiq::showMoreGamesApp(Sprite&) {}
void ZenTiq::showInterstitialAds(Sprite&, int) {}
void ZenTiq::show(Sprite&, const BannerPlacement&) {}
bool ZenTiq::hide() {
    return false;
}
std::optional<std::string> ZenTiq::getGUID() {
    return std::nullopt;
}
void ZenTiq::getMoreApps() {}
EventDispatcher& ZenTiq::DISPACHER() {
    return service().events;
}
Sprite* ZenTiq::STAGE() {
    return service().container.lock().get();
}
const std::string& ZenTiq::zentiqURL() {
    return service().url;
}
StorageInstalledGames* ZenTiq::storageInstalledGames() {
    return nullptr;
}
MoreGamesApp* ZenTiq::moreGamesApp() {
    return nullptr;
}
InterstitialAds* ZenTiq::interstitialAds() {
    return nullptr;
}
bool ZenTiq::moreGamesEnable() {
    return service().moreGamesEnable;
}
void ZenTiq::setMoreGamesEnable(bool enable) {
    service().moreGamesEnable = enable;
}
bool ZenTiq::appDeactivatedNow() {
    return false;
}
const std::string& ZenTiq::age() {
    return service().age;
}
int ZenTiq::master_id() {
    return 0;
}
int ZenTiq::bannerVersion() {
    return service().bannerVersion;
}
int ZenTiq::bannerAlign() {
    return service().bannerAlign;
}
void ZenTiq::debugLog(std::string_view text) {
    runtime().platform().log.trace("[ZENTIQ] " + std::string(text));
}
void ZenTiq::log(std::string_view text) {
    debugLog("[ZenTiq] " + std::string(text));
}

} // namespace brimlo
