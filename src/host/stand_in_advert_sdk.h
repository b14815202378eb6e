// The advertising SDK, stood in for on a phone. On a desktop there are no adverts.
#pragma once

#include "platform/advert_sdk.h"
#include "platform/files.h"

namespace brimlo {

class StandInAdvertSdk : public AdvertSdk {
public:
    StandInAdvertSdk(Files& files, bool supported);

    bool isSupported() const override { return m_supported; }
    bool supports(AdKind kind) const override;
    void initialise(std::function<void()> initialised) override;
    std::unique_ptr<AdUnit> make(AdKind kind, const std::string& unitId) override;
    std::unique_ptr<BannerView> makeBanner(const std::string& unitId) override;

private:
    bool m_supported;
};

} // namespace brimlo
