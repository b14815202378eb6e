// Finds and reads the clips files of an art folder.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace brimlo {

struct ClipDefinition;

/// Every clip by its library name. Throws an `AssetError` that names the file and the clip at fault.
std::map<std::string, std::shared_ptr<const ClipDefinition>, std::less<>>
readClipFiles(const std::filesystem::path& artFolder);

} // namespace brimlo
