// Where the shipped art, sounds, texts and data are.
#pragma once

#include <filesystem>

namespace brimlo {

/// The folder named by the environment variable BRIMLO_ASSETS, else the one that the build was given.
std::filesystem::path assetsFolder();

} // namespace brimlo
