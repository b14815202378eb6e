/*
 * Picks the assets folder, treating an empty BRIMLO_ASSETS like an unset one.
 */
#include "host/assets_folder.h"

#include <cstdlib>

namespace brimlo {

std::filesystem::path assetsFolder() {
    const char* chosen = std::getenv("BRIMLO_ASSETS");
    return chosen && *chosen ? chosen : BRIMLO_ASSETS_DIR;
}

} // namespace brimlo
