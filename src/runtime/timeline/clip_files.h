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

/// While on, the clips read from a folder are kept for the whole process and handed out again for as
/// long as none of the folder's files changes its size or time. The game reads its art once and leaves
/// this off; tests, which start the game hundreds of times over the same art, turn it on.
void shareClipFilesWithinProcess(bool shared);

} // namespace brimlo
