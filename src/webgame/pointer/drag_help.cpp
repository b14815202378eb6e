/*
 * Runs a drag from press to release. A press starts the swing and the drag and hides the shadow;
 * the release puts the clip back, tests the drop and reports it to the owner. A miss leaves the
 * press listener on, so the child can try again, while a hit takes it off if `m_endOnHit` is set.
 * `setData` must come first, as it stores the start point and adds the press listener.
 */
#include "webgame/pointer/drag_help.h"

#include "runtime/runtime.h"
#include "webgame/pointer/shake_help.h"

namespace brimlo {

void DragHelp::setData(Sprite& handsMC, DisplayObject& bowlMC, EndFunction endFun) {
    m_hands = share(handsMC);
    m_bowl = share(bowlMC);
    m_endFun = std::move(endFun);
    m_start = handsMC.position();
    handsMC.addListener(PointerEvent::PRESS, {this, &DragHelp::onPress});
}

void DragHelp::dispose() {
    if (const auto hands = m_hands.lock()) {
        hands->removeListener(PointerEvent::PRESS, {this, &DragHelp::onPress});
        if (hands->stage())
            runtime().stage().removeListener(PointerEvent::RELEASE, {this, &DragHelp::onRelease});
    }
}

void DragHelp::onPress() {
    const auto hands = m_hands.lock();
    if (!hands)
        return;
    ShakeHelp::getInstance().setShakeData(*hands);
    hands->setPointerInput(false);
    hands->startDrag(true);
    if (Sprite* parent = hands->parent()) {
        // The index is noted before the raise: a clip at 2 among 5 children goes to 4 and later
        // returns to 2.
        m_index = parent->childIndex(*hands);
        if (m_raise)
            parent->setChildIndex(*hands, parent->numChildren() - 1);
    }
    // The clip takes no pointer input while it is dragged, so the release is awaited on the stage.
    runtime().stage().addListener(PointerEvent::RELEASE, {this, &DragHelp::onRelease});
    if (DisplayObject* shade = shadow())
        shade->setVisible(false);
}

void DragHelp::onRelease(PointerEvent& event) {
    runtime().stage().removeListener(PointerEvent::RELEASE, {this, &DragHelp::onRelease});
    const auto hands = m_hands.lock();
    if (!hands)
        return;
    springBack(*hands);
    const auto bowl = m_bowl.lock();
    // The test uses the place of the pointer, not of the clip, which has already sprung back.
    const bool hit = bowl && bowl->covers(event.stagePosition());
    const std::string name = hands->name();
    if (hit && m_endOnHit)
        dispose();
    if (!hit)
        if (DisplayObject* shade = shadow())
            shade->setVisible(true);
    if (m_endFun)
        m_endFun(hit, name);
}

void DragHelp::springBack(Sprite& hands) {
    hands.setPosition(m_start);
    if (m_raise)
        if (Sprite* parent = hands.parent())
            parent->setChildIndex(hands, m_index);
    // Stopping the swing leaves the last tilt, so the rotation is set to 0 afterwards.
    ShakeHelp::getInstance().stop();
    hands.stopDrag();
    hands.setPointerEnabled(true);
    hands.setRotation(0);
}

DisplayObject* DragHelp::shadow() const {
    const auto hands = m_hands.lock();
    Sprite* parent = hands ? hands->parent() : nullptr;
    // The shadow is looked up by name in the clip's parent: `cup` goes with `cup_shadow`.
    return parent ? parent->find(hands->name() + std::string(SHADOW_SUFFIX)) : nullptr;
}

} // namespace brimlo
