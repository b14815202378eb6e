// Decides when the window's loop ticks, draws and sleeps: at the frame rate while the game is in front,
// a few ticks a second and no drawing in the background, and a drawing only after something happened.
#pragma once

#include "platform/clock.h"
#include "runtime/display/stage.h"

namespace brimlo {

class FramePacer {
public:
    static constexpr Milliseconds FRAME_TIME{1000.0 / Stage::FRAME_RATE};
    /// In the background nobody sees the game, but its timers, its answers from the network and the
    /// adverts' waits still have to come: as on a phone, they come a few times a second.
    static constexpr Milliseconds BACKGROUND_TICK_TIME{250};

    explicit FramePacer(Milliseconds start) : m_lastTick(start) {}

    /// True once the tick is due; the one after it is then counted from this one.
    bool tickDue(Milliseconds now, bool active);
    /// How long the loop may wait for events before the next tick is due.
    Milliseconds waitFrom(Milliseconds now, bool active) const;

    /// Input came, which may have moved something on the stage.
    void noteInput() { m_changed = true; }
    /// The window lost its pixels, which even a game in the background must paint again.
    void notePixelsLost() { m_pixelsLost = true; }
    /// True when a drawing is due; it is then taken as done.
    bool drawDue(bool active, bool visible);

private:
    static Milliseconds interval(bool active) { return active ? FRAME_TIME : BACKGROUND_TICK_TIME; }

    Milliseconds m_lastTick;
    bool m_changed = true;
    bool m_pixelsLost = true;
};

} // namespace brimlo
