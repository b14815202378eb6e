#include "shell/build_settings.h"

namespace brimlo {

const BuildSettings& buildSettings() {
    static const BuildSettings settings{
        .gameKey = BRIMLO_GAME_KEY,
        .advertUnits = {.androidBanner = "",
                        .androidInterstitial = BRIMLO_ANDROID_INTERSTITIAL,
                        .iosBanner = BRIMLO_IOS_BANNER,
                        .iosInterstitial = BRIMLO_IOS_INTERSTITIAL,
                        .iosAppId = ""},
    };
    return settings;
}

} // namespace brimlo
