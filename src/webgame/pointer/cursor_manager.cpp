/*
 * Swaps the tool clip for the system pointer while the pointer is over a registered control, and
 * swaps them back when it leaves. Controls are kept in two weak lists, which differ only in who
 * clears them and when. Registering a control puts three listeners on it: two for the swap and one
 * that drops it from the lists once it leaves the stage. The swap does nothing while no tool clip
 * is set.
 */
#include "webgame/pointer/cursor_manager.h"

#include "runtime/runtime.h"

#include <algorithm>
#include <utility>

namespace brimlo {

CursorManager& CursorManager::getInstance() {
    return runtime().single<CursorManager>();
}

void CursorManager::addStatic(DisplayObject& control) {
    add(m_static, control);
    hook(control);
}

void CursorManager::addDynamic(DisplayObject& control) {
    add(m_dynamic, control);
    hook(control);
}

void CursorManager::removeStatic(DisplayObject& control) {
    remove(m_static, control);
}

void CursorManager::removeDynamic(DisplayObject& control) {
    remove(m_dynamic, control);
}

void CursorManager::clearAllStatic() {
    clear(m_static);
}

void CursorManager::clearAllDynamic() {
    clear(m_dynamic);
}

void CursorManager::setHandsItem(DisplayObject* item) {
    m_handsItem = item ? share(*item) : nullptr;
    // Without a clip the roll handlers do nothing, so a pointer hidden by an earlier roll-out
    // would stay hidden if it were not shown here.
    if (!item)
        runtime().pointer().showCursor();
}

bool CursorManager::hasStatic(const DisplayObject& control) const {
    return holds(m_static, control);
}

bool CursorManager::hasDynamic(const DisplayObject& control) const {
    return holds(m_dynamic, control);
}

void CursorManager::add(Controls& controls, DisplayObject& control) {
    // Controls that have died are swept out on each add, so the list does not grow with dead
    // entries over a long run.
    std::erase_if(controls, [](const auto& member) { return member.expired(); });
    if (!holds(controls, control))
        controls.push_back(share(control));
}

void CursorManager::remove(Controls& controls, DisplayObject& control) {
    // `onRemoved` tries both lists, so a control that is in only one of them comes through here
    // once with nothing to do.
    if (!holds(controls, control))
        return;
    unhook(control);
    std::erase_if(controls, [&](const auto& member) { return member.lock().get() == &control; });
}

void CursorManager::clear(Controls& controls) {
    // The member list is emptied before the first control is unhooked, and the loop walks the old
    // contents. A control that is already gone is skipped.
    for (const auto& member : std::exchange(controls, {}))
        if (const auto control = member.lock())
            unhook(*control);
}

bool CursorManager::holds(const Controls& controls, const DisplayObject& control) {
    // An expired entry locks to null, which never equals the address of a live control.
    return std::ranges::any_of(controls, [&](const auto& member) { return member.lock().get() == &control; });
}

void CursorManager::hook(DisplayObject& control) {
    control.addListener(PointerEvent::ROLL_OVER, {this, &CursorManager::onRollOver});
    control.addListener(PointerEvent::ROLL_OUT, {this, &CursorManager::onRollOut});
    control.addListener(Event::REMOVED_FROM_STAGE, {this, &CursorManager::onRemoved});
}

void CursorManager::unhook(DisplayObject& control) {
    control.removeListener(PointerEvent::ROLL_OVER, {this, &CursorManager::onRollOver});
    control.removeListener(PointerEvent::ROLL_OUT, {this, &CursorManager::onRollOut});
    control.removeListener(Event::REMOVED_FROM_STAGE, {this, &CursorManager::onRemoved});
}

void CursorManager::onRollOver() {
    if (const auto item = m_handsItem.lock()) {
        item->setVisible(false);
        runtime().pointer().showCursor();
    }
}

void CursorManager::onRollOut() {
    if (const auto item = m_handsItem.lock()) {
        item->setVisible(true);
        runtime().pointer().hideCursor();
    }
}

void CursorManager::onRemoved(Event& event) {
    auto* control = dynamic_cast<DisplayObject*>(event.currentTarget());
    if (!control)
        return;
    remove(m_static, *control);
    remove(m_dynamic, *control);
}

} // namespace brimlo
