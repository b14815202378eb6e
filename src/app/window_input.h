// Turns a window's events into the runtime's input: mouse, fingers, keys, focus and closing.
#pragma once

#include "runtime/display/pointer.h"

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace brimlo {

class Runtime;
class Window;

class WindowInput {
public:
    WindowInput(Runtime& runtime, const Window& window) : m_runtime(runtime), m_window(window) {}

    void handle(const SDL_Event& event);

private:
    using Finger = std::pair<std::int64_t, std::int64_t>; ///< a touch screen, and a finger on it

    void mouse(PointerAction action, int x, int y);
    void finger(PointerAction action, const SDL_TouchFingerEvent& event);
    std::size_t slotOf(Finger finger);

    Runtime& m_runtime;
    const Window& m_window;
    std::vector<std::optional<Finger>> m_fingers; ///< a finger keeps its slot while it is down
};

} // namespace brimlo
