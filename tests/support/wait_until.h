// Waiting in real time for something outside the virtual clock, such as a server or the audio thread.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace brimlo {

/// False when the condition has not come true within the limit.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace brimlo
