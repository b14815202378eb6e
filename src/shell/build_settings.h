// The maker's account settings that a build is made with.
#pragma once

#include "ads/advert_units.h"

#include <string>

namespace brimlo {

struct BuildSettings {
    /// 32 lower-case hexadecimal characters that name this game to the cross-promotion server.
    std::string gameKey;
    /// The cross-promotion server's base address, ending in "/"; a relative one lies on the game's site.
    std::string crossPromotionUrl;
    AdvertUnits advertUnits;
    AdvertTesting advertTesting;
};

const BuildSettings& buildSettings();

} // namespace brimlo
