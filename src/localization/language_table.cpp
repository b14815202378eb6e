/*
 * Reads a language's text file whole and unchanged, so CR and any byte order mark reach the
 * decoder.
 */
#include "localization/language_table.h"

#include "platform/log.h"
#include "runtime/runtime.h"

#include <fstream>
#include <sstream>

namespace brimlo {

std::string readTextFile(std::string_view tablePrefix, std::string_view fileSuffix) {
    const std::string name = std::string(tablePrefix) + "_" + std::string(fileSuffix) + ".txt";
    std::ifstream file(runtime().assets() / "text" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // This tests the opening of the file, so an empty file gives empty text without a trace.
    if (!file) {
        runtime().platform().log.trace("[Localization] text file unreadable: " + name);
        return {};
    }
    return std::move(bytes).str();
}

} // namespace brimlo
