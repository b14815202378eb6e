/*
 * Turns roll-over, press, release and roll-out into jumps between the clip's three frames, all
 * through one method that does nothing while the button is disabled.
 */
#include "runtime/timeline/simple_button.h"

namespace brimlo {

SimpleButton::SimpleButton() {
    stop();
    setPointerChildren(false);
    setHandCursor(true);
    addListener(PointerEvent::ROLL_OVER, {this, [this] { show(State::Over); }});
    addListener(PointerEvent::PRESS, {this, [this] { show(State::Down); }});
    addListener(PointerEvent::RELEASE, {this, [this] { show(State::Over); }});
    addListener(PointerEvent::ROLL_OUT, {this, [this] { show(State::Up); }});
}

void SimpleButton::setEnabled(bool enabled) {
    m_enabled = enabled;
    setHandCursor(enabled);
    // Goes to the frame directly, because show ignores every state once m_enabled is false.
    if (!enabled)
        gotoAndStop(int(State::Up));
}

void SimpleButton::show(State state) {
    if (m_enabled)
        gotoAndStop(int(state));
}

} // namespace brimlo
