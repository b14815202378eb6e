/*
 * Starts and runs the cross-promotion service and passes its calls on to the banner, the
 * more-games list and the interstitial. `init` stores the start data and the registry hooks;
 * `initByEvent` then leads to `initWithData`, which builds the three displays, sends the first
 * getAuth request and adds the application listeners. Everything shared lives in the one
 * `ZenTiqState`, which the request handlers in `ServerRequests` also write. Two flags there,
 * `getAuthLoaded` and `moreGameListloaded`, hold back repeated requests: 0 lets one go, -1 means
 * one was sent, 1 means an answer came. Timers bring them back to 0.
 */
#include "crosspromotion/zen_tiq.h"

#include "boot/boot_up.h"
#include "crosspromotion/answer_fields.h"
#include "crosspromotion/extension/zentiq.h"
#include "crosspromotion/house_banner.h"
#include "crosspromotion/interstitial_ads.h"
#include "crosspromotion/more_games_app.h"
#include "crosspromotion/storage_installed_games.h"
#include "crosspromotion/zen_tiq_data.h"
#include "crosspromotion/zen_tiq_requests.h"
#include "crosspromotion/zen_tiq_state.h"
#include "platform/device.h"
#include "platform/log.h"
#include "privacy/advert_consent.h"
#include "privacy/registry_hooks.h"
#include "runtime/core/event_loop.h"
#include "runtime/display/sprite.h"
#include "runtime/runtime.h"

namespace brimlo {

namespace {

constexpr Milliseconds GET_AUTH_THROTTLE{6000};
constexpr Milliseconds MORE_GAMES_THROTTLE{1500};
constexpr int LISTENER_PRIORITY = 100;
constexpr std::string_view UDID = "UDID";

// False as long as no consent object exists, so nothing is stored before there is one to ask.
bool storageRight() {
    return AdvertConsent::exists() && AdvertConsent::instance().storageSupported();
}

// The hooks capture nothing and look the registry up at each call, so they can be set before
// `makeRegistry` has run.
void wireRegistryHooks() {
    RegistryHooks& hooks = RegistryHooks::instance();
    hooks.inited = [] { return ZenTiq::inited(); };
    hooks.loadStorageRights = [] {
        if (StorageInstalledGames* registry = ZenTiq::storageInstalledGames())
            registry->loadStorageRights();
    };
    // The pair is write first, then read. No value means there is no registry yet, which differs
    // from a registry with both rights off.
    hooks.rights = []() -> std::optional<std::pair<bool, bool>> {
        if (StorageInstalledGames* registry = ZenTiq::storageInstalledGames())
            return std::pair(registry->enabledWrite(), registry->enabledRead());
        return std::nullopt;
    };
    hooks.scanInstalledGames = [](const std::string& appIds, const std::string& keys) {
        ZenTiq::scanInstalledGames(appIds, keys);
    };
}

// Needs `_initData`, which is dereferenced unchecked: `getAuthHnd` runs only after `initWithData`
// has filled it, and `scanInstalledGames` tests it first. An existing registry is kept, so its
// game key is the one it was first made with.
void makeRegistry() {
    ZenTiqState& state = zenTiqState();
    if (!state.storageInstalledGames)
        state.storageInstalledGames = std::make_unique<StorageInstalledGames>(state._initData->key);
}

/// Whether this start-up request reports a new install; keeps the device id last seen.
bool registerDevice() {
    ZenTiqState& state = zenTiqState();
    const std::optional<std::string> trackingId =
        BootUp::exists() ? BootUp::instance().trackingId() : std::optional<std::string>();
    // Without the storage right nothing is read or written, `udid` stays as it was, and the
    // start-up never counts as an install.
    if (!storageRight())
        return false;
    // A missing tracking id is stored as a JSON null, so the entry exists afterwards and the next
    // call does not report an install again.
    const Json tracking = trackingId ? Json(*trackingId) : Json(nullptr);
    bool install = false;
    std::optional<Json> stored = Data::load(UDID);
    if (!stored) {
        install = true;
        Data::save(UDID, tracking);
        ZenTiq::log("Registered Device");
        // Makes the comparison below equal, so a first run saves once. With "A" stored and "B" as
        // the present id, `install` stays false and "B" replaces "A".
        stored = tracking;
    }
    if (*stored != tracking)
        Data::save(UDID, tracking);
    state.udid = trackingId;
    return install;
}

/// The start-up throttle: one request, then none until six seconds have passed.
void getAuthHnd() {
    ZenTiqState& state = zenTiqState();
    // Both -1 and 1 block, so an answer that has already come does not open the throttle; only the
    // timer does.
    if (state.getAuthLoaded != 0)
        return;
    // The registry must exist before `getAuth` builds its parameters, since the request may list
    // the installed games from it.
    makeRegistry();
    state.getAuthLoaded = -1;
    state.getAuthTimer.reset();
    state.getAuthTimer.start();
    ServerRequests::getAuth(registerDevice());
}

// Reopens the throttle whether or not an answer came. No request is sent here: the next one waits
// for a change of the network.
void onGetAuthTimer() {
    ZenTiqState& state = zenTiqState();
    state.getAuthTimer.stop();
    state.getAuthLoaded = 0;
}

// After 1.5 seconds without an answer the flag goes from -1 to 0 and `showMoreGamesApp` may ask
// again. A list that has arrived keeps its 1, so it is not asked for again.
void onMoreGamesTimer() {
    ZenTiqState& state = zenTiqState();
    state.moreGamesTimer.stop();
    if (state.moreGameListloaded != 1)
        state.moreGameListloaded = 0;
}

void onKey(KeyEvent& event) {
    if (event.key() != Key::Back && event.key() != Key::Menu)
        return;
    // Back never leaves the app by itself: the leave dialog decides.
    if (event.key() == Key::Back)
        event.preventDefault();
    // The list is null until the service has started. Only when `hide` reports that it closed the
    // list is the key used up; otherwise the remaining listeners still get it.
    MoreGamesApp* list = ZenTiq::moreGamesApp();
    if (list && list->hide())
        event.stopImmediatePropagation();
}

// The click event goes out even when there is no game; the store page and the report need the
// game's data.
void onInterstitialClick(const Json& game) {
    ZenTiq::DISPACHER().dispatch(Event(ZenTiq::INTERSTITIAL_CLICKED));
    if (game.is_null())
        return;
    runtime().platform().device.openUrl(textOf(game, "market_url"));
    ServerRequests::interstitialClick(game);
}

void onMoreAppsClick(const MoreGamesApp::GameInfo& game) {
    ZenTiq::DISPACHER().dispatch(Event(ZenTiq::MOREAPPS_CLICKED));
    runtime().platform().device.openUrl(game.market_url);
    ServerRequests::moreAppsClick(game);
}

// Catches the extension's failure so that the rest of `initWithData` still runs. `inited` is
// already true by then, so a later call would not add the listeners that were skipped.
void startExtension() {
    try {
        Zentiq::init();
    } catch (const std::exception& failure) {
        ZenTiq::log(std::string("ERROR::") + failure.what());
    }
}

} // namespace

ZenTiqState::ZenTiqState() : getAuthTimer(GET_AUTH_THROTTLE), moreGamesTimer(MORE_GAMES_THROTTLE) {}

// Defined where the display and registry classes are complete, as the state's unique pointers need
// that to delete them.
ZenTiqState::~ZenTiqState() = default;

ZenTiqState& zenTiqState() {
    return runtime().single<ZenTiqState>();
}

void ZenTiq::init(Sprite& container, std::string key, int bannerVersion, int bannerAlign) {
    ZenTiqState& state = zenTiqState();
    // Only a weak reference is kept, so the service does not keep the container alive and
    // `STAGE()` gives null once it is gone.
    state.STAGE = share(container);
    state._initData = ZenTiqState::InitData{std::move(key), bannerVersion, bannerAlign};
    wireRegistryHooks();
}

void ZenTiq::initByEvent() {
    ZenTiqState& state = zenTiqState();
    if (state.inited)
        return;
    if (!state._initData)
        throw std::logic_error("ZenTiq.initByEvent: init must come first");
    initWithData(state._initData->key, state._initData->bannerVersion, state._initData->bannerAlign);
}

void ZenTiq::initWithData(const std::string& key, int bannerVersion, int bannerAlign) {
    ZenTiqState& state = zenTiqState();
    // These four values are taken over even when the service is already running; the check below
    // only prevents a second start.
    state.age = BootUp::exists() ? BootUp::instance().getContentRating() : std::string();
    state.bannerVersion = bannerVersion;
    state.bannerAlign = bannerAlign;
    state.key = key;
    if (state.inited) {
        log("already initiated");
        return;
    }
    // Data given to `init` take precedence over these arguments. The game key in the requests is
    // read from `_initData`, not from `state.key`.
    if (!state._initData)
        state._initData = ZenTiqState::InitData{key, bannerVersion, bannerAlign};
    log(VERSION_LINE);
    state.inited = true;
    // The three displays must exist before `getAuthHnd` sends its request, because
    // `handleAuthAnswer` uses them without a null check.
    state.banner = std::make_unique<HouseBanner>();
    state.interstitial = std::make_unique<InterstitialAds>(key, onInterstitialClick);
    state.moreGames = std::make_unique<MoreGamesApp>(key, onMoreAppsClick);
    // The tick listeners are added before either timer starts, so no tick can pass unheard and
    // leave a flag at -1.
    state.getAuthTimer.addListener(Timer::TICK, {&state, [](Event&) { onGetAuthTimer(); }});
    state.moreGamesTimer.addListener(Timer::TICK, {&state, [](Event&) { onMoreGamesTimer(); }});
    getAuthHnd();
    // A change that finds no network cannot be answered, and would hold the throttle for nothing.
    runtime().application().addListener(Event::NETWORK_CHANGE, {&state, [](Event&) {
                                                                    if (runtime().networkReachable())
                                                                        hndNewWork();
                                                                }});
    startExtension();
    // Holds back a separate list request for the first 1.5 seconds, as the getAuth answer can
    // bring the list itself.
    state.moreGameListloaded = -1;
    state.moreGamesTimer.reset();
    state.moreGamesTimer.start();
    // The high priority puts these listeners ahead of those with a lower one, so `onKey` can stop
    // a key that closed the list before they see it.
    const ListenerOptions first{.priority = LISTENER_PRIORITY};
    runtime().application().addListener(
        Event::DEACTIVATE, {&state, [](Event&) { zenTiqState().appDeactivatedNow = true; }}, first);
    runtime().application().addListener(
        Event::ACTIVATE, {&state, [](Event&) { zenTiqState().appDeactivatedNow = false; }}, first);
    runtime().application().addListener(KeyEvent::KEY_DOWN, {&state, [](KeyEvent& event) { onKey(event); }},
                                        first);
}

bool ZenTiq::inited() {
    return zenTiqState().inited;
}

void ZenTiq::hndNewWork() {
    if (!zenTiqState().key.empty() && inited())
        getAuthHnd();
}

void ZenTiq::scanInstalledGames(const std::string& appIds, const std::string& appKeys) {
    ZenTiqState& state = zenTiqState();
    // A scan may come before the service starts, but not before `init`, which supplies the game's
    // own key. With either list empty there is nothing to look for.
    if (appIds.empty() || appKeys.empty() || !state._initData)
        return;
    makeRegistry();
    state.storageInstalledGames->retrieveInstalledGamesFromExternalFilesDir(state._initData->key, appIds,
                                                                            appKeys);
}

void ZenTiq::showMoreGamesApp(Sprite& clip) {
    ZenTiqState& state = zenTiqState();
    if (!state.inited)
        return;
    if (state.moreGameListloaded == 0) {
        // Set before the request, so showing the list repeatedly within 1.5 seconds sends one
        // request, not one each time.
        state.moreGameListloaded = -1;
        state.moreGamesTimer.reset();
        state.moreGamesTimer.start();
        getMoreApps();
    }
    // Tested after the request, so the list is refreshed even while showing it is switched off. A
    // getAuth answer with games switches it on.
    if (!state.moreGamesEnable)
        return;
    state.moreGames->show(clip);
    ServerRequests::moreAppsImpression();
}

void ZenTiq::showInterstitialAds(Sprite& clip, int delayMilSec) {
    ZenTiqState& state = zenTiqState();
    // `interstitial` is created at the start, so this check also guards the dereference below.
    if (!state.inited)
        return;
    // Only what will be seen is announced and reported: data without a layout, or a second show while
    // one is up, bring nothing up.
    if (state.interstitial->show(clip, delayMilSec))
        ServerRequests::interstitialImpression(*state.interstitial->DATA());
}

void ZenTiq::show(Sprite& clip, const BannerPlacement& placement) {
    ZenTiqState& state = zenTiqState();
    // The banner does not wait for the service: a placement can come first, so one is made on
    // demand.
    if (!state.banner)
        state.banner = std::make_unique<HouseBanner>();
    state.banner->show(clip, placement);
}

// Closes the more-games list as well, but the result tells only about the banner.
bool ZenTiq::hide() {
    ZenTiqState& state = zenTiqState();
    if (state.moreGames)
        state.moreGames->hide();
    return state.banner ? state.banner->hide() : false;
}

void ZenTiq::iconLoadedUpdBanner(BannerIcon& icon) {
    if (HouseBanner* banner = zenTiqState().banner.get())
        banner->iconLoadedUpdBanner(icon);
}

// No value makes the requests leave the device parameter out altogether instead of sending it
// empty.
std::optional<std::string> ZenTiq::getGUID() {
    if (!AdvertConsent::exists() || !AdvertConsent::instance().measureAdPerformanceSupported())
        return std::nullopt;
    return AdvertConsent::instance().getTrackingId();
}

void ZenTiq::getMoreApps() {
    ServerRequests::getMoreApps();
}

EventDispatcher& ZenTiq::DISPACHER() {
    return zenTiqState().DISPACHER;
}

// The pointer owns nothing and is good only as long as the container lives elsewhere.
Sprite* ZenTiq::STAGE() {
    return zenTiqState().STAGE.lock().get();
}

const std::string& ZenTiq::zentiqURL() {
    return zenTiqState().url;
}

void ZenTiq::setZentiqURL(std::string url) {
    // `Path` appends straight to this address, so "zentiq" becomes "zentiq/". An empty address
    // stays empty.
    if (!url.empty() && !url.ends_with('/'))
        url += '/';
    zenTiqState().url = std::move(url);
}

StorageInstalledGames* ZenTiq::storageInstalledGames() {
    return zenTiqState().storageInstalledGames.get();
}

MoreGamesApp* ZenTiq::moreGamesApp() {
    return zenTiqState().moreGames.get();
}

InterstitialAds* ZenTiq::interstitialAds() {
    return zenTiqState().interstitial.get();
}

bool ZenTiq::moreGamesEnable() {
    return zenTiqState().moreGamesEnable;
}

void ZenTiq::setMoreGamesEnable(bool enable) {
    zenTiqState().moreGamesEnable = enable;
}

bool ZenTiq::appDeactivatedNow() {
    return zenTiqState().appDeactivatedNow;
}

const std::string& ZenTiq::age() {
    return zenTiqState().age;
}

int ZenTiq::master_id() {
    return zenTiqState().master_id;
}

int ZenTiq::bannerVersion() {
    return zenTiqState().bannerVersion;
}

int ZenTiq::bannerAlign() {
    return zenTiqState().bannerAlign;
}

void ZenTiq::debugLog(std::string_view text) {
    runtime().platform().log.trace("[ZENTIQ] " + std::string(text));
}

// Both prefixes appear: "ready" is traced as "[ZENTIQ] [ZenTiq] ready".
void ZenTiq::log(std::string_view text) {
    debugLog("[ZenTiq] " + std::string(text));
}

} // namespace brimlo
