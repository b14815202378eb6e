// The version of the extension's interface that this wrapper was written against.
#pragma once

#include <string_view>

namespace brimlo {

class Version {
public:
    static constexpr std::string_view VERSION = "1.1.129";
};

} // namespace brimlo
