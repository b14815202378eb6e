// The small fixture files that tests share.
#pragma once

#include <filesystem>

namespace brimlo {

inline std::filesystem::path testFilesFolder() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
}

} // namespace brimlo
