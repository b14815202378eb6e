// The command line that the game and the drive tool share.
#pragma once

#include "host/desktop_device.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace brimlo {

struct Options {
    DeviceKind device = DeviceKind::Desktop;
    std::filesystem::path dataDir{};
    std::string site{};     ///< empty for none
    std::string language{}; ///< empty for the system's
    std::optional<Screen> window{};
    std::uint32_t seed = 0;
    bool trace = false;

    DeviceOptions deviceWith(Screen screen) const;
};

struct ProgramInfo {
    std::string name;
    std::string description;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nothing when the help or the version was asked for, and has been printed. Throws `UsageError`.
std::optional<Options> parseOptions(const ProgramInfo& program, int argc, const char* const* argv);

} // namespace brimlo
