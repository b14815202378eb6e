// What the cross-promotion facade holds for one run; only the service's own files reach it.
#pragma once

#include "crosspromotion/zen_tiq.h"
#include "runtime/core/owner.h"
#include "runtime/time/timer.h"

#include <memory>
#include <optional>
#include <string>

namespace brimlo {

class HouseBanner;

struct ZenTiqState : Owner {
    ZenTiqState();
    ~ZenTiqState() override;

    struct InitData {
        std::string key;
        int bannerVersion = 2;
        int bannerAlign = 0;
    };

    std::weak_ptr<Sprite> STAGE;
    std::optional<InitData> _initData;
    bool inited = false;
    std::string age = "-1";
    /// The game key under "key", and the last banner placement.
    std::string key;
    int getAuthLoaded = 0;
    int moreGameListloaded = -1;
    int master_id = 0;
    std::unique_ptr<StorageInstalledGames> storageInstalledGames;
    bool moreGamesEnable = false;
    std::string moreGamesAppList;
    int bannerVersion = 2;
    int bannerAlign = 0;
    bool appDeactivatedNow = false;
    std::optional<std::string> udid;
    std::unique_ptr<InterstitialAds> interstitial;
    std::unique_ptr<MoreGamesApp> moreGames;
    std::unique_ptr<HouseBanner> banner;
    std::string url = std::string(ZenTiq::DEFAULT_URL);

    /// Sends the six events; it is never shown.
    EventDispatcher DISPACHER;
    Timer getAuthTimer;
    Timer moreGamesTimer;
};

ZenTiqState& zenTiqState();

} // namespace brimlo
