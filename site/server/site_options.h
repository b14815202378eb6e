// The command line of the local site: where it listens, what it serves and where it logs.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace brimlo::site {

struct SiteOptions {
    int port = 0; ///< 0 lets the system pick a free one
    std::filesystem::path content{};
    std::filesystem::path log{};
};

class SiteUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nothing when the help was asked for, and has been printed. Throws `SiteUsageError`.
std::optional<SiteOptions> parseSiteOptions(int argc, const char* const* argv);

} // namespace brimlo::site
