/*
 * Builds request and image addresses by joining text onto the service's base address.
 */
#include "crosspromotion/zen_tiq_path.h"

#include "crosspromotion/zen_tiq.h"

namespace brimlo {

std::string Path::url() {
    return ZenTiq::zentiqURL() + "index.php?r=";
}

std::string Path::icon(std::string_view id) {
    return ZenTiq::zentiqURL() + "images/uploads/" + std::string(id);
}

// Only values are encoded: route "getAuth/index" with key "a&b" gives
// "index.php?r=getAuth/index&key=a%26b" after the base.
std::string Path::request(std::string_view route, const UrlParameters& parameters) {
    std::string address = url() + std::string(route);
    for (const auto& [name, value] : parameters)
        address += "&" + name + "=" + percentEncode(value);
    return address;
}

} // namespace brimlo
