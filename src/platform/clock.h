// The only source of time, so that a run on a virtual clock repeats exactly.
#pragma once

#include <chrono>

namespace brimlo {

using Milliseconds = std::chrono::duration<double, std::milli>;

class Clock {
public:
    virtual ~Clock() = default;

    /// Time since the start of the run; it never goes back.
    virtual Milliseconds now() const = 0;
    virtual std::chrono::system_clock::time_point calendarTime() const = 0;
};

} // namespace brimlo
