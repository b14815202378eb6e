// The addresses of the cross-promotion server: every request under one base, its parameters in order.
#pragma once

#include "runtime/services/url.h"

#include <string>
#include <string_view>

namespace brimlo {

class Path {
public:
    /// The base followed by "index.php?r=".
    static std::string url();
    /// The address of a banner icon or background.
    static std::string icon(std::string_view id);
    /// `url()`, the route, then "&name=value" for each parameter, the values percent-encoded.
    static std::string request(std::string_view route, const UrlParameters& parameters);
};

} // namespace brimlo
