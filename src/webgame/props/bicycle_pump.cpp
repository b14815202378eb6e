#include "webgame/props/bicycle_pump.h"

#include "runtime/runtime.h"
#include "runtime/timeline/library.h"
#include "webgame/bus/param_event.h"

namespace brimlo {

void BicyclePump::onCreate() {
    if (!(m_hands = find<Sprite>("hands")))
        return;
    m_hands->addListener(PointerEvent::PRESS, {this, &BicyclePump::onPress});
    m_hands->setHandCursor(true);
    m_hands->setPointerChildren(false);
}

void BicyclePump::onPress() {
    m_hands->startDrag(false, Rect{0, HANDLE_TOP, 0, HANDLE_BOTTOM - HANDLE_TOP});
    Stage& stage = runtime().stage();
    stage.addListener(PointerEvent::MOVE, {this, &BicyclePump::onMove});
    stage.addListener(PointerEvent::RELEASE, {this, &BicyclePump::onRelease});
    m_lastY = m_hands->y();
}

void BicyclePump::onMove() {
    // The handle follows the finger before this runs, so its own travel is the push. A slow push adds up
    // until it is more than a tremble, and a pull back up starts the count again.
    const double y = m_hands->y();
    if (y - m_lastY > LEAST_PUSH) {
        ParamEvent pushed(ParamEvent::PARAM_EVENT, y - m_lastY);
        m_lastY = y;
        dispatch(pushed);
    } else if (y < m_lastY) {
        m_lastY = y;
    }
}

void BicyclePump::onRelease() {
    Stage& stage = runtime().stage();
    stage.removeListener(PointerEvent::MOVE, {this, &BicyclePump::onMove});
    stage.removeListener(PointerEvent::RELEASE, {this, &BicyclePump::onRelease});
    if (m_hands)
        m_hands->stopDrag();
}

void BicyclePump::dispose() {
    if (m_hands)
        m_hands->removeListener(PointerEvent::PRESS, {this, &BicyclePump::onPress});
    onRelease();
}

void bindBicyclePump() {
    runtime().library().bind<BicyclePump>(std::string(BicyclePump::LIBRARY_NAME));
}

} // namespace brimlo
