// The advert service's debug trace, every line under one tag.
#pragma once

#include "platform/log.h"
#include "runtime/runtime.h"

#include <string>
#include <string_view>

namespace brimlo {

inline void adTrace(std::string_view line) {
    runtime().platform().log.trace("[AdMob] " + std::string(line));
}

inline std::string traceFlag(bool value) {
    return value ? "true" : "false";
}

} // namespace brimlo
