/*
 * Works out the platform codes once, in the constructor, from the device facts, and logs them.
 */
#include "privacy/platform_privacy.h"

#include "platform/device.h"
#include "platform/log.h"
#include "runtime/runtime.h"

#include <array>

namespace brimlo {

namespace {

constexpr std::array<std::string_view, 3> DESKTOP_CODES{"WIN", "MAC", "LNX"};

} // namespace

PlatformPrivacy::PlatformPrivacy() {
    const DeviceFacts& facts = runtime().platform().device.facts();
    m_platformOS = facts.runtimeVersion.substr(0, 3);
    m_nativeApplication = !facts.appId.empty();
    if (m_nativeApplication)
        m_applicationID = facts.appId;
    // WIN, MAC or LNX in the code means desktop; every other code, an empty one included, counts
    // as mobile.
    m_mobile = std::ranges::none_of(DESKTOP_CODES, [this](std::string_view code) {
        return m_platformOS.find(code) != std::string::npos;
    });
    runtime().platform().log.trace("[Platform]   " + std::string(m_mobile ? "MOBILE" : "DESKTOP") + ", " +
                                   m_platformOS + ", APP_ID:" + m_applicationID);
}

} // namespace brimlo
