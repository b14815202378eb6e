// The two kinds of time: the machine's own, and one that moves only when it is told to.
#pragma once

#include "platform/clock.h"

#include <cstdint>

namespace brimlo {

class SteadyClock : public Clock {
public:
    Milliseconds now() const override { return std::chrono::steady_clock::now() - m_start; }
    std::chrono::system_clock::time_point calendarTime() const override {
        return std::chrono::system_clock::now();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

/// Its calendar always starts on the same day, so that a run repeats exactly.
class VirtualClock : public Clock {
public:
    Milliseconds now() const override;
    std::chrono::system_clock::time_point calendarTime() const override;

    void advanceFrame() { ++m_frames; }
    void advance(Milliseconds time) { m_skipped += time; }

private:
    std::int64_t m_frames = 0; ///< counted, since thirty thirtieths do not add up to a second
    Milliseconds m_skipped{0};
};

} // namespace brimlo
