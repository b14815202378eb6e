/*
 * Sorts SDL events by type and passes them to the runtime as pointer, key, focus and exit calls.
 * Mouse and finger positions both go through onStage, so the runtime sees stage coordinates only.
 * Fingers also pass through slotOf, which gives each a small touch number that holds until it
 * lifts.
 */
#include "app/window_input.h"

#include "host/window.h"
#include "runtime/runtime.h"

#include <SDL.h>

namespace brimlo {

namespace {

constexpr int FIRST_FINGER_ID = 1; // the mouse is touch 0

std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_APPLICATION:
    case SDLK_MENU:
        return Key::Menu;
    default:
        return std::nullopt;
    }
}

/// A held button reports from outside the window too; a dragged tool must not get lost there.
Point onStage(Point fraction) {
    // The upper bound is one less than the stage's size, so a fraction of 1 or more lands on the
    // last column or row, not past it.
    return {std::clamp(fraction.x * Stage::WIDTH, 0.0, Stage::WIDTH - 1.0),
            std::clamp(fraction.y * Stage::HEIGHT, 0.0, Stage::HEIGHT - 1.0)};
}

} // namespace

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return mouse(PointerAction::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.button.state == SDL_PRESSED ? PointerAction::Down : PointerAction::Up, event.button.x,
                  event.button.y);
        return;
    case SDL_FINGERDOWN:
        return finger(PointerAction::Down, event.tfinger);
    case SDL_FINGERMOTION:
        return finger(PointerAction::Move, event.tfinger);
    case SDL_FINGERUP:
        return finger(PointerAction::Up, event.tfinger);
    case SDL_KEYDOWN:
        // A key held down repeats its down event; only the first one counts.
        if (const auto key = keyFor(event.key.keysym.sym); key && !event.key.repeat)
            m_runtime.keyInput(*key);
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            m_runtime.setActive(true);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            m_runtime.setActive(false);
        return;
    case SDL_QUIT:
        return m_runtime.exit();
    default:
        return;
    }
}

void WindowInput::mouse(PointerAction action, int x, int y) {
    m_runtime.pointerInput(action, onStage(m_window.fractionAt(x, y)));
}

void WindowInput::finger(PointerAction action, const SDL_TouchFingerEvent& event) {
    // A touchpad reports fingers too, but it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    const std::size_t slot = slotOf({event.touchId, event.fingerId});
    // The slot is freed, but its number, already worked out, still goes with the Up, so the
    // runtime ends the same touch that it saw begin.
    if (action == PointerAction::Up)
        m_fingers[slot].reset();
    m_runtime.pointerInput(action, onStage({event.x, event.y}), FIRST_FINGER_ID + int(slot));
}

// Looks for the finger's own slot, then a free one, then adds one. With two fingers in slots 0 and
// 1, lifting the first lets a third take slot 0 while the second stays in 1. Closing the gap
// instead would change the number of a finger still down.
std::size_t WindowInput::slotOf(Finger finger) {
    auto slot = std::ranges::find(m_fingers, std::optional(finger));
    if (slot == m_fingers.end())
        slot = std::ranges::find(m_fingers, std::optional<Finger>());
    // The iterator that emplace returns must replace the old one, which is invalid once the vector
    // has grown.
    if (slot == m_fingers.end())
        slot = m_fingers.emplace(slot);
    *slot = finger;
    return std::size_t(slot - m_fingers.begin());
}

} // namespace brimlo
