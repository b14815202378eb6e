// The platform codes that the consent flow sends and keeps: the OS code and the application id.
#pragma once

#include <string>

namespace brimlo {

class PlatformPrivacy {
public:
    PlatformPrivacy();

    /// The first three characters of the runtime's version text: "IOS" on iOS.
    const std::string& platformOS() const { return m_platformOS; }
    /// "none" outside the app's own runtime.
    const std::string& applicationID() const { return m_applicationID; }
    /// The OS code names no desktop.
    bool mobile() const { return m_mobile; }

private:
    std::string m_platformOS;
    std::string m_applicationID = "none";
    bool m_mobile = false;
    bool m_nativeApplication = false;
};

} // namespace brimlo
