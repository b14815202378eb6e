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
}

void Timer::reset() {
    stop();
    m_currentCount = 0;
}

void Timer::tick() {
    const Lifetime alive = lifetime();
    ++m_currentCount;
    dispatch(Event(TICK));
    // A listener may have destroyed the timer, reset it or given it more to do.
    if (alive.expired() || !usedUp())
        return;
    stop();
    dispatch(Event(Event::COMPLETE));
}

} // namespace brimlo
