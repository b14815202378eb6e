/*
 * Gathers the account values of a build, many of them from BRIMLO_ macros that must be defined at
 * compile time, into one constant object that all callers share by reference.
 */
#include "shell/build_settings.h"

namespace brimlo {

const BuildSettings& buildSettings() {
    // Built on the first call and kept until the program ends, so a caller may hold on to the
    // reference. Designated initialisers must follow the order in which the fields are declared,
    // so reordering the structs means reordering this list too.
    static const BuildSettings settings{
        .gameKey = BRIMLO_GAME_KEY,
        .crossPromotionUrl = BRIMLO_CROSS_PROMOTION_URL,
        .advertUnits = {.androidBanner = "",
                        .androidInterstitial = BRIMLO_ANDROID_INTERSTITIAL,
                        .iosBanner = BRIMLO_IOS_BANNER,
                        .iosInterstitial = BRIMLO_IOS_INTERSTITIAL,
                        .iosAppId = "",
                        .androidReward = BRIMLO_ANDROID_REWARD,
                        .iosReward = "",
                        .androidRewardInt = "",
                        .iosRewardInt = ""},
        .advertTesting = {.sampleUnits = {.androidBanner = BRIMLO_SAMPLE_ANDROID_BANNER,
                                          .androidInterstitial = BRIMLO_SAMPLE_ANDROID_INTERSTITIAL,
                                          .iosBanner = BRIMLO_SAMPLE_IOS_BANNER,
                                          .iosInterstitial = BRIMLO_SAMPLE_IOS_INTERSTITIAL,
                                          .iosAppId = "",
                                          .androidReward = BRIMLO_SAMPLE_ANDROID_REWARD,
                                          .iosReward = BRIMLO_SAMPLE_IOS_REWARD,
                                          .androidRewardInt = BRIMLO_SAMPLE_ANDROID_REWARD_INT,
                                          .iosRewardInt = BRIMLO_SAMPLE_IOS_REWARD_INT},
                          .testDevices = {BRIMLO_TEST_DEVICES}},
    };
    return settings;
}

} // namespace brimlo
