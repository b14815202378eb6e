// A counter that ticks at an interval, and can be stopped and started again.
#pragma once

#include "runtime/core/event_dispatcher.h"
#include "runtime/time/scheduler.h"

namespace brimlo {

/// Sends `TICK` at every interval and `Event::COMPLETE` after the last, unless a `TICK` listener stopped,
/// reset or restarted it. It ends when it is destroyed.
class Timer : public EventDispatcher {
public:
    static constexpr std::string_view TICK = "tick";
    static constexpr int FOREVER = 0;

    explicit Timer(Milliseconds delay, int repeatCount = FOREVER)
        : m_delay(delay), m_repeatCount(repeatCount) {}

    Milliseconds delay() const { return m_delay; }
    /// A running timer begins its interval anew.
    void setDelay(Milliseconds delay);
    int repeatCount() const { return m_repeatCount; }
    /// Takes effect at the next tick.
    void setRepeatCount(int count) { m_repeatCount = count; }
    /// The ticks since the last reset, with the one that is being sent.
    int currentCount() const { return m_currentCount; }
    bool running() const;

    /// The next tick comes a full delay from now. Does nothing while the timer runs. A timer that has
    /// completed and was not reset ticks once more.
    void start();
    /// Keeps the count.
    void stop();
    /// Stops, and counts from 0 again.
    void reset();

private:
    void tick();
    bool usedUp() const { return m_repeatCount != FOREVER && m_currentCount >= m_repeatCount; }

    Milliseconds m_delay;
    int m_repeatCount;
    int m_currentCount = 0;
    Scheduler::Id m_interval = Scheduler::Id::None;
    /// Grows at every stop, so that a tick can tell that its listeners stopped the timer.
    unsigned m_round = 0;
};

} // namespace brimlo
