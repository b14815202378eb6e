// The advert unit ids that a build is made with: the maker's own, and the network's samples for test mode.
#pragma once

#include <string>
#include <vector>

namespace brimlo {

/// One id per kind of advert and platform; "" where a kind is not used.
struct AdvertUnits {
    std::string androidBanner{};
    std::string androidInterstitial{};
    std::string iosBanner{};
    std::string iosInterstitial{};
    std::string iosAppId{};
    std::string androidReward{};
    std::string iosReward{};
    std::string androidRewardInt{};
    std::string iosRewardInt{};
};

/// What test mode uses instead: the advertising network's sample units, and the developers' devices on which
/// every request asks for test adverts.
struct AdvertTesting {
    AdvertUnits sampleUnits{};
    std::vector<std::string> testDevices{};
};

} // namespace brimlo
