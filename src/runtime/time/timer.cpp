#include "runtime/time/timer.h"

#include "runtime/runtime.h"

namespace brimlo {

void Timer::setDelay(Milliseconds delay) {
    m_delay = delay;
    if (running()) {
        stop();
        start();
    }
}

bool Timer::running() const {
    return runtime().scheduler().pending(m_interval);
}

void Timer::start() {
    if (!running())
        m_interval = runtime().scheduler().every(this, m_delay, [this] { tick(); });
}

void Timer::stop() {
    runtime().scheduler().cancel(m_interval);
    ++m_round;
}

void Timer::reset() {
    stop();
    m_currentCount = 0;
}

void Timer::tick() {
    const Lifetime alive = lifetime();
    const unsigned round = m_round;
    ++m_currentCount;
    dispatch(Event(TICK));
    // A listener that destroyed the timer, stopped, reset or restarted it, or gave it more to do has taken it
    // over: this tick is not its last.
    if (alive.expired() || m_round != round || !usedUp())
        return;
    stop();
    dispatch(Event(Event::COMPLETE));
}

} // namespace brimlo
