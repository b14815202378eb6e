#include "host/stand_in_advert_sdk.h"

#include "host/stand_in_advert.h"
#include "host/stand_in_banner.h"
#include "runtime/runtime.h"
#include "runtime/time/scheduler.h"

namespace brimlo {

StandInAdvertSdk::StandInAdvertSdk(Files& /*files*/, bool supported) : m_supported(supported) {}

bool StandInAdvertSdk::supports(AdKind kind) const {
    return m_supported && !missingKinds.contains(kind);
}

void StandInAdvertSdk::initialise(std::function<void()> initialised) {
    // Fail and Silent come to the same here: the callback is never called.
    if (!m_supported || initialiseReply != StandInReply::Answer)
        return;
    runtime().scheduler().after(this, initialiseDelay, std::move(initialised));
}

std::unique_ptr<AdUnit> StandInAdvertSdk::make(AdKind kind, const std::string& unitId) {
    if (!supports(kind))
        return nullptr;
    if (kind == AdKind::Banner)
        return makeBanner(unitId);
    return std::make_unique<StandInAdvert>(*this, kind, unitId);
}

std::unique_ptr<BannerView> StandInAdvertSdk::makeBanner(const std::string& unitId) {
    // Checked again because callers can come here without going through make.
    if (!supports(AdKind::Banner))
        return nullptr;
    return std::make_unique<StandInBanner>(*this, unitId);
}

// The request is recorded before the refusal is returned, so refused loads can be read in
// `requests` too.
std::optional<std::string> StandInAdvertSdk::takeRequest(Request request) {
    requests.push_back(std::move(request));
    return refusal;
}

} // namespace brimlo
