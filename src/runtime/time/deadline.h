// Compares times that are made of frames, whose length no floating-point number holds exactly.
#pragma once

#include "platform/clock.h"

namespace brimlo {

/// True when `now` is at or past `deadline`, so that thirty frames are a full second.
inline bool reached(Milliseconds now, Milliseconds deadline) {
    constexpr Milliseconds ROUNDING_ERROR{0.01};
    return now + ROUNDING_ERROR >= deadline;
}

} // namespace brimlo
