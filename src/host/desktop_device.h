// The desktop computer as a device: itself, or standing in for an Android or iOS one.
#pragma once

#include "platform/device.h"

#include <functional>

namespace brimlo {

struct DeviceOptions {
    DeviceKind kind = DeviceKind::Desktop;
    std::string language{}; ///< a code such as "de" or "pt-BR"; empty for the system's language
    Screen screen{};        ///< an unknown density becomes the usual one for the kind of device
    std::string appVersion = "1.0.0";
};

/// Hands an address to whatever shows it; false when that failed.
using UrlOpener = std::function<bool(const std::string& url)>;

/// The opener that starts the user's browser.
bool openWithSystem(const std::string& url);

class DesktopDevice : public Device {
public:
    /// `opener` sees only the addresses that are allowed.
    explicit DesktopDevice(const DeviceOptions& options = {}, UrlOpener opener = openWithSystem);

    const DeviceFacts& facts() const override { return m_facts; }
    bool openUrl(std::string_view url) override;

private:
    DeviceFacts m_facts;
    UrlOpener m_opener;
};

} // namespace brimlo
