// The advert service: interstitials and the banner where the device has adverts, silence where it has none.
#pragma once

#include "webgame/services/advert_service.h"

#include <string>

namespace brimlo {

class Stage;

/// The advert unit ids of the maker's account, one set per platform.
struct AdvertUnits {
    std::string androidBanner;
    std::string androidInterstitial;
    std::string iosBanner;
    std::string iosInterstitial;
    std::string iosAppId;
};

class AdMobAsV3 : public AdvertService {
public:
    AdMobAsV3(Stage& stage, AdvertUnits units, int stageWidth, int stageHeight, bool isChildDirected,
              bool testEnabled, bool preloadInterstitial);

    bool isSupported() const override { return m_supported; }
    void setVisibility(bool visible) override;
    void showInterstitialAd(bool displayLoadMc = false) override;
    void loadInterstitialAd(bool autoDisplay = true, int maxDelaySecond = 0, bool preload = false) override;

private:
    void trace(std::string_view line) const;
    void reportFailure();

    AdvertUnits m_units;
    bool m_supported = false;
};

} // namespace brimlo
