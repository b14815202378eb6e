// What the app knows about the device it runs on, and the way out to its browser and its store.
#pragma once

#include <string>
#include <string_view>

namespace brimlo {

enum class DeviceKind { Desktop, Android, Ios };

struct Screen {
    int width = 1280; ///< in pixels
    int height = 768;
    double dpi = 0; ///< 0 when unknown
};

struct DeviceFacts {
    DeviceKind kind = DeviceKind::Desktop;
    std::string os{};
    std::string manufacturer{};   ///< contains "Android" or "iOS" on those devices
    std::string runtimeVersion{}; ///< begins with the OS code
    Screen screen{};
    std::string language{}; ///< a code such as "en" or "pt-BR"
    std::string appId{};
    std::string appVersion{};

    /// "LNX", "AND" or "IOS".
    std::string osCode() const { return runtimeVersion.substr(0, 3); }
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    /// Opens a web page (http, https) or a store page (market, itms-apps). False for any other address,
    /// and when nothing could open it.
    virtual bool openUrl(std::string_view url) = 0;
};

} // namespace brimlo
