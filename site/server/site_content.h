// The folder of pages that the site serves. Pages are read at every request, so that a page edited
// while the site runs is served at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brimlo::site {

class SiteContent {
public:
    explicit SiteContent(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// The bytes of the page as they stand; nothing when it cannot be read.
    std::optional<std::string> read(std::string_view name) const;

    const std::filesystem::path& folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

} // namespace brimlo::site
