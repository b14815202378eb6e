// The maker's own cross-promotion service: the more-games list, house banners and the house interstitial.
#pragma once

#include "runtime/core/event_dispatcher.h"

#include <string>

namespace brimlo {

class Sprite;

/// Where a house banner goes, in the coordinates of its holder.
struct BannerPlacement {
    std::string type;
    double x = 0, y = 0, width = 0, height = 0;
    double containerX = 0, containerY = 0, containerWidth = 0, containerHeight = 0;
    double thumbSize = 0;
};

class ZenTiq {
public:
    static constexpr std::string_view MORE_APPS_CLICKED = "moreAppsClicked";
    static constexpr std::string_view MORE_APPS_DISMISSED = "moreAppsDismissed";
    static constexpr std::string_view BANNER_CLICKED = "bannerClicked";
    static constexpr std::string_view INTERSTITIAL_CLICKED = "interstitialClicked";
    static constexpr std::string_view INTERSTITIAL_DISPLAYED = "interstitialDisplayed";
    static constexpr std::string_view INTERSTITIAL_DISMISSED = "interstitialDismissed";

    /// Keeps what the service starts with; starts nothing.
    static void init(Sprite& container, std::string key, int bannerVersion = 2, int bannerAlign = 0);
    /// Starts the service the first time; later calls do nothing.
    static void initByEvent();
    static bool started();
    /// Sends the service's events.
    static EventDispatcher& DISPACHER();

    static void showMoreGamesApp(Sprite& container);
    static void show(Sprite& holder, const BannerPlacement& placement);
    static void showInterstitialAds(Sprite& container, int delayMilSec = 100);
};

} // namespace brimlo
