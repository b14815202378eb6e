/*
 * Reads a whole page into memory, reporting each failure it checks for as an empty optional.
 */
#include "site_content.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace brimlo::site {

std::optional<std::string> SiteContent::read(std::string_view name) const {
    const std::filesystem::path path = m_folder / name;
    std::error_code error;
    // Folders are turned away here, and the error code keeps a failed lookup from throwing.
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return std::nullopt;
    return bytes;
}

} // namespace brimlo::site
