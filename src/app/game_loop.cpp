#include "app/game_loop.h"

#include <SDL.h>

namespace brimlo {

namespace {

constexpr Milliseconds FRAME_TIME{1000.0 / Stage::FRAME_RATE};

bool losesPixels(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

} // namespace

void GameLoop::run() {
    m_nextTick = m_clock.now() + FRAME_TIME;
    while (!m_runtime.exited()) {
        // After input as well as after a tick, so that a dragged tool keeps up with the pointer.
        draw();
        awaitEvents();
        tickIfDue();
    }
}

void GameLoop::tickIfDue() {
    const Milliseconds now = m_clock.now();
    if (now < m_nextTick)
        return;
    m_nextTick += FRAME_TIME;
    // Frames lost in a stall stay lost: catching up would race through the animations.
    if (m_nextTick < now)
        m_nextTick = now + FRAME_TIME;
    m_runtime.tick();
}

void GameLoop::draw() {
    if (m_window.minimized())
        return;
    const Surface canvas = m_window.canvas();
    const Screen screen = m_window.screen();
    m_runtime.stage().setScreenSize(screen.width, screen.height);
    m_window.present(m_renderer.render(m_runtime.stage(), canvas.get()));
    m_window.setCursor(m_runtime.pointer().cursor());
}

void GameLoop::awaitEvents() {
    const int timeLeft = int(std::ceil((m_nextTick - m_clock.now()).count()));
    SDL_Event event;
    bool arrived = SDL_WaitEventTimeout(&event, std::max(timeLeft, 0));
    while (arrived) {
        handle(event);
        arrived = SDL_PollEvent(&event);
    }
}

void GameLoop::handle(const SDL_Event& event) {
    if (losesPixels(event))
        m_renderer.invalidate();
    m_input.handle(event);
}

} // namespace brimlo
