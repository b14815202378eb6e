// The maker's own cross-promotion service: it starts once after the start gate, talks to the maker's
// cross-promotion server, and shows the house banner, the more-games list and the house interstitial.
#pragma once

#include "runtime/core/event_dispatcher.h"
#include "runtime/core/json.h"

#include <optional>
#include <string>

namespace brimlo {

class BannerIcon;
class InterstitialAds;
class MoreGamesApp;
class Sprite;
class StorageInstalledGames;

/// Where a house banner goes, in the coordinates of its holder.
struct BannerPlacement {
    std::string type;
    double x = 0, y = 0, width = 0, height = 0;
    double containerX = 0, containerY = 0, containerWidth = 0, containerHeight = 0;
    double thumbSize = 0;
};

/// Static members only: the service is one per run, its state kept by the runtime.
class ZenTiq {
public:
    static constexpr std::string_view MOREAPPS_CLICKED = "moreAppsClicked";
    static constexpr std::string_view MOREAPPS_DISMISSED = "moreAppsDismissed";
    static constexpr std::string_view BANNER_CLICKED = "bannerClicked";
    static constexpr std::string_view INTERSTITIAL_CLICKED = "interstitialClicked";
    static constexpr std::string_view INTERSTITIAL_DISPLAYED = "interstitialDisplayed";
    static constexpr std::string_view INTERSTITIAL_DISMISSED = "interstitialDismissed";

    /// The first folder of the service's cache folders.
    static constexpr std::string_view STORAGE_DIRECTORY = "torvane";
    static constexpr std::string_view VERSION_LINE = "\t\t+++INIT [v3.7]";

    /// Keeps what the service starts with; starts nothing.
    static void init(Sprite& container, std::string key, int bannerVersion = 2, int bannerAlign = 0);
    /// Starts the service the first time; later calls do nothing.
    static void initByEvent();
    static void initWithData(const std::string& key, int bannerVersion = 2, int bannerAlign = 0);
    static bool inited();

    /// A change of the network: a start-up request through its throttle, once started.
    static void hndNewWork();
    static void scanInstalledGames(const std::string& appIds, const std::string& appKeys);
    static void showMoreGamesApp(Sprite& clip);
    static void showInterstitialAds(Sprite& clip, int delayMilSec = 100);

    // The house banner.
    static void show(Sprite& clip, const BannerPlacement& placement);
    static bool hide();
    /// An icon's picture has arrived: the carousel shows its game again.
    static void iconLoadedUpdBanner(BannerIcon& icon);

    /// The tracking id when the measure right holds.
    static std::optional<std::string> getGUID();
    /// Sends the more-games list request at once.
    static void getMoreApps();

    /// Sends the service's six events.
    static EventDispatcher& DISPACHER();
    /// The container given to `init`; null before.
    static Sprite* STAGE();
    /// The server's base address, ending in "/"; a relative one lies on the game's site.
    static const std::string& zentiqURL();
    /// The build's setting, given before `init`.
    static void setZentiqURL(std::string url);
    static constexpr std::string_view DEFAULT_URL = "zentiq/";
    static StorageInstalledGames* storageInstalledGames();
    static MoreGamesApp* moreGamesApp();
    static InterstitialAds* interstitialAds();
    static bool moreGamesEnable();
    static void setMoreGamesEnable(bool enable);
    static bool appDeactivatedNow();
    static const std::string& age();
    static int master_id();
    static int bannerVersion();
    static int bannerAlign();

    /// "[ZENTIQ] " and the text, to the debug trace.
    static void debugLog(std::string_view text);
    /// The same, with "[ZenTiq] " first.
    static void log(std::string_view text);
};

} // namespace brimlo
