/*
 * Derives the virtual clock's times from its frame count and skipped time alone.
 */
#include "host/clocks.h"

#include "runtime/display/stage.h"

namespace brimlo {

namespace {

using Frames = std::chrono::duration<std::int64_t, std::ratio<1, Stage::FRAME_RATE>>;

constexpr std::chrono::sys_days CALENDAR_START = std::chrono::year{2026} / std::chrono::January / 1;

} // namespace

Milliseconds VirtualClock::now() const {
    // Converts the whole count at once, so rounding does not pile up frame by frame.
    return Milliseconds(Frames(m_frames)) + m_skipped;
}

std::chrono::system_clock::time_point VirtualClock::calendarTime() const {
    return CALENDAR_START + std::chrono::round<std::chrono::system_clock::duration>(now());
}

} // namespace brimlo
