// The phone's application object, stood in for: a unique id and key-value defaults, kept in the data folder.
#pragma once

#include "host/stand_in_state.h"
#include "platform/phone_services.h"

namespace brimlo {

class StandInApplication : public ApplicationService {
public:
    /// Unsupported on a desktop, where nothing is kept. `externalFilesDirectory` is empty on a system
    /// without one.
    StandInApplication(Files& files, bool supported, std::string externalFilesDirectory = {});

    bool isSupported() const override { return m_supported; }
    std::string deviceUniqueId() const override;
    void useSharedDefaults() override { m_shared = true; }
    std::string defaultsText(std::string_view key) const override;
    void setDefaultsText(std::string_view key, std::string_view value) override;
    std::string externalFilesDirectory() const override { return m_externalFilesDirectory; }
    /// Where the system's own services write, whichever defaults the app uses.
    void setSharedText(std::string_view key, std::string_view value);

private:
    const char* sectionName() const { return m_shared ? "shared" : "app"; }
    void write(const char* section, std::string_view key, std::string_view value);

    bool m_supported;
    std::string m_externalFilesDirectory;
    bool m_shared = false;
    mutable StandInState m_state;
};

} // namespace brimlo
