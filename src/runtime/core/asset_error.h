// The error for a shipped file that is missing or broken; the game cannot go on without it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace brimlo {

class AssetError : public std::runtime_error {
public:
    AssetError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

} // namespace brimlo
