// The app's native extensions, stood in for: on a phone the cross-promotion service's extension answers its
// queries and, once asked to, reports removed packages, and the media player takes the size of its sound
// pool; a desktop has no extension at all.
#pragma once

#include "host/stand_in_application.h"
#include "platform/device.h"
#include "platform/native_extension.h"

#include <optional>
#include <string>
#include <vector>

namespace brimlo {

class StandInExtensions : public NativeExtensions {
public:
    static constexpr std::string_view ZENTIQ_ID = "com.zentiq.Plugin";
    static constexpr std::string_view ZENTIQ_VERSION = "1.1.129";
    static constexpr std::string_view MEDIA_PLAYER_ID = "com.brimlo.MediaPlayer";

    StandInExtensions(const StandInApplication& application, DeviceKind kind);
    StandInExtensions(const StandInExtensions&) = delete;
    StandInExtensions& operator=(const StandInExtensions&) = delete;
    ~StandInExtensions() override;

    std::unique_ptr<ExtensionContext> createContext(std::string_view id, std::string_view type) override;

    // What tests do.
    /// Every open context that was asked to listen for removed packages reports `packageName` as removed,
    /// on a later frame.
    void reportPackageRemoved(const std::string& packageName);
    /// Every open context sends this status event as it stands, on a later frame.
    void reportStatus(const std::string& code, const std::string& level);
    /// The functions that the open contexts were asked for, in order.
    const std::vector<std::string>& calls() const { return m_calls; }
    /// The streams that the media player's sound pool was last told to allow; nothing while it keeps its
    /// own maximum.
    std::optional<int> maxStreams() const { return m_maxStreams; }

private:
    class ZentiqContext;
    class MediaPlayerContext;
    friend class ZentiqContext;
    friend class MediaPlayerContext;

    const StandInApplication& m_application;
    DeviceKind m_kind;
    std::vector<ZentiqContext*> m_open;
    std::vector<std::string> m_calls;
    std::optional<int> m_maxStreams;
};

} // namespace brimlo
