// Plays a run in a window: input as it comes, ticks as the frame pacer says, and sleep in between.
#pragma once

#include "app/frame_pacer.h"
#include "app/window_input.h"
#include "host/window.h"
#include "platform/clock.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"

namespace brimlo {

class GameLoop {
public:
    GameLoop(Runtime& runtime, Window& window) : m_runtime(runtime), m_window(window) {}

    /// Returns when the run has exited.
    void run();

private:
    void tickIfDue();
    void drawIfDue();
    void awaitEvents();
    void handle(const SDL_Event& event);

    Runtime& m_runtime;
    Window& m_window;
    const Clock& m_clock = m_runtime.platform().clock;
    WindowInput m_input{m_runtime, m_window};
    Renderer m_renderer;
    FramePacer m_pacer{m_clock.now()};
};

} // namespace brimlo
