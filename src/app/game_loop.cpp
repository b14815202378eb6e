/*
 * Alternates drawing, sleeping and ticking until the runtime has exited. One pacer rules all
 * three: it says whether a tick or a draw is due and how long the wait may last. Each event
 * handled during the wait is noted there as input, and one that costs the window its pixels also
 * invalidates the renderer before the next draw.
 */
#include "app/game_loop.h"

#include <SDL.h>

namespace brimlo {

namespace {

bool losesPixels(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

} // namespace

void GameLoop::run() {
    while (!m_runtime.exited()) {
        // After input as well as after a tick, so that a dragged tool keeps up with the pointer.
        drawIfDue();
        awaitEvents();
        tickIfDue();
    }
}

void GameLoop::tickIfDue() {
    if (m_pacer.tickDue(m_clock.now(), m_runtime.active()))
        m_runtime.tick();
}

void GameLoop::drawIfDue() {
    if (!m_pacer.drawDue(m_runtime.active(), !m_window.minimized()))
        return;
    const Surface canvas = m_window.canvas();
    const Screen screen = m_window.screen();
    m_runtime.stage().setScreenSize(screen.width, screen.height);
    m_window.present(m_renderer.render(m_runtime.stage(), canvas.get()));
    m_window.setCursor(m_runtime.pointer().cursor());
}

void GameLoop::awaitEvents() {
    const Milliseconds timeLeft = m_pacer.waitFrom(m_clock.now(), m_runtime.active());
    SDL_Event event;
    // Rounded up, since whole milliseconds cut short would wake the loop before the time is over:
    // 3.2 ms waits 4, not 3.
    bool arrived = SDL_WaitEventTimeout(&event, int(std::ceil(timeLeft.count())));
    // Empties the queue without waiting again, so a burst of events shares one tick check and one
    // draw.
    while (arrived) {
        handle(event);
        arrived = SDL_PollEvent(&event);
    }
}

void GameLoop::handle(const SDL_Event& event) {
    if (losesPixels(event)) {
        m_renderer.invalidate();
        m_pacer.notePixelsLost();
    }
    m_input.handle(event);
    m_pacer.noteInput();
}

} // namespace brimlo
