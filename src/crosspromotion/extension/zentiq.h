// The cross-promotion service's own native extension, behind one interface in two builds: the native build
// forwards to the extension's context, the fallback build answers every query itself.
#pragma once

#include "runtime/core/event.h"
#include "runtime/core/event_dispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace brimlo {

/// The native part reports a package that was removed from the device.
class PackageManagerEvent : public Event {
public:
    static constexpr std::string_view PACKAGE_REMOVED = "packagemanager:packageremoved";
    static constexpr std::string_view TAG = "PackageManagerEvent";

    explicit PackageManagerEvent(std::string_view type, std::optional<std::string> packageName = std::nullopt,
                                 bool bubbles = false, bool cancelable = false);

    std::optional<std::string> packageName;

    PackageManagerEvent clone() const;
};

class Zentiq : public EventDispatcher {
public:
    static constexpr std::string_view EXT_CONTEXT_ID = "com.zentiq.Plugin";
    static const std::string_view VERSION;
    static constexpr std::string_view VERSION_DEFAULT = "0";
    static constexpr std::string_view IMPLEMENTATION_DEFAULT = "unknown";
    static constexpr std::string_view VENDOR = "vendor";

    /// Makes the instance when there is none. The native build throws `ExtensionError` when the context
    /// cannot be created, and then still has no instance.
    static Zentiq& service();
    static void init(const std::string& key = "");
    static bool isSupported();

    /// Only the class itself makes its instance; any other construction throws the second-instance
    /// message of the build.
    Zentiq();
    ~Zentiq() override;

    void dispose();
    std::string version() const;
    std::string nativeVersion() const;
    std::string implementation() const;
    std::string uniqueId(std::string_view type = VENDOR) const;
    void addEventListener(std::string_view type, Handler listener, ListenerOptions options = {});

    const std::string& contextId() const { return m_contextId; }

private:
    std::string m_contextId;
};

} // namespace brimlo
