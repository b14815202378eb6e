// The service's own store, "ZenTiq_data": it keeps the device id last seen.
#pragma once

#include "runtime/core/json.h"

#include <optional>
#include <string_view>

namespace brimlo {

class Data {
public:
    static constexpr std::string_view STORE = "ZenTiq_data";

    /// Sets and flushes the entry; a failing flush is ignored.
    static void save(std::string_view name, const Json& value);
    /// Nothing when there is no such entry.
    static std::optional<Json> load(std::string_view name);
    static void clear();
};

} // namespace brimlo
