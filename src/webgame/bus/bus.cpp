/*
 * Turns a bus event's loosely typed data into an int, and wraps what is sent into an event for the
 * one shared dispatcher.
 */
#include "webgame/bus/bus.h"

#include "runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brimlo {

int BusEvent::wholeNumber() const {
    double value = 0;
    if (const auto* whole = std::any_cast<int>(&data))
        return *whole;
    if (const auto* real = std::any_cast<double>(&data))
        value = *real;
    // NaN and the infinities have no int value, so they count as 0.
    if (!std::isfinite(value))
        return 0;
    constexpr double LOW = std::numeric_limits<int>::min();
    constexpr double HIGH = std::numeric_limits<int>::max();
    // Clamping first keeps the cast in range: 3e9 gives 2147483647, and -2.9 gives -2.
    return int(std::trunc(std::clamp(value, LOW, HIGH)));
}

void BusEventListener::send(std::string_view type, std::any data, std::optional<std::string> dataType,
                            std::optional<std::string> copyEvent) {
    BusEvent event(type, std::move(data), std::move(dataType), std::move(copyEvent));
    m_dispatcher.dispatch(event);
}

BusEventListener& API::eventListener() {
    return runtime().single<BusEventListener>();
}

} // namespace brimlo
