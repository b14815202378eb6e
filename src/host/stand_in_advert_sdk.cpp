#include "host/stand_in_advert_sdk.h"

namespace brimlo {

StandInAdvertSdk::StandInAdvertSdk(Files& /*files*/, bool /*supported*/) : m_supported(false) {}

bool StandInAdvertSdk::supports(AdKind /*kind*/) const {
    return false;
}

void StandInAdvertSdk::initialise(std::function<void()> /*initialised*/) {}

std::unique_ptr<AdUnit> StandInAdvertSdk::make(AdKind /*kind*/, const std::string& /*unitId*/) {
    return nullptr;
}

std::unique_ptr<BannerView> StandInAdvertSdk::makeBanner(const std::string& /*unitId*/) {
    return nullptr;
}

} // namespace brimlo
