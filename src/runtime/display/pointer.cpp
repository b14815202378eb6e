/*
 * Turns raw pointer actions into press, move, release, click, hover, drag and touch events on the
 * display tree. handle() lets one touch lead, and its position drives everything but the touch
 * events, which carry their own. A leading action first goes through moveTo() and refresh(), which
 * move a dragged sprite and then settle the hover; only then does it press or release. Pressed,
 * hovered and dragged objects are remembered weakly, so each is locked again before use and may
 * turn out to be gone.
 */
#include "runtime/display/pointer.h"

#include "runtime/render/renderer.h"

#include <utility>

namespace brimlo {

namespace {

using Chain = std::vector<DisplayObject::Ptr>;

// The object itself is at the front and its outermost ancestor at the back. The shared pointers
// keep the whole chain alive while listeners run.
Chain withAncestors(DisplayObject* object) {
    Chain chain;
    for (; object; object = object->parent())
        chain.push_back(object->shared_from_this());
    return chain;
}

bool holds(const Chain& chain, const DisplayObject::Ptr& object) {
    return std::ranges::find(chain, object) != chain.end();
}

std::string_view touchType(PointerAction action) {
    switch (action) {
    case PointerAction::Down:
        return PointerEvent::TOUCH_BEGIN;
    case PointerAction::Move:
        return PointerEvent::TOUCH_MOVE;
    case PointerAction::Up:
        break;
    }
    return PointerEvent::TOUCH_END;
}

Point inParentOf(const DisplayObject& object, Point stagePoint) {
    return object.parent() ? object.parent()->globalToLocal(stagePoint) : stagePoint;
}

} // namespace

Cursor Pointer::cursor() const {
    if (m_cursorHidden)
        return Cursor::Hidden;
    const bool hand = std::ranges::any_of(m_hovered, [](const auto& object) {
        const auto sprite = std::dynamic_pointer_cast<Sprite>(object.lock());
        return sprite && sprite->handCursor();
    });
    return hand ? Cursor::Hand : Cursor::Arrow;
}

void Pointer::startDrag(Sprite& sprite, bool lockCenter, std::optional<Rect> bounds) {
    // The grip is the pointer's distance from the sprite's origin: with the sprite at x 100 and
    // the pointer at 130 it is 30, so a move to 150 puts the sprite at 120. A zero grip brings the
    // origin right under the pointer.
    const Point grip = lockCenter ? Point{} : inParentOf(sprite, m_position) - sprite.position();
    m_drag = {share(sprite), grip, bounds};
    followPointer();
}

void Pointer::handle(PointerAction action, Point position, int touchId) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y))
        return;
    const bool known = std::ranges::find(m_otherTouches, touchId) != m_otherTouches.end();
    // Without a leading touch, one that is not listed may lead, even by a bare move. If fingers 1
    // and 2 go down and 1 lifts, 2 is still listed and does not take over.
    const bool primary = m_primaryTouch ? m_primaryTouch == touchId : !known;
    // Settled before anything is cleared: an Up erases the list entry or resets m_primaryTouch
    // below, yet must still send its TOUCH_END.
    const bool touching = known || m_primaryTouch == touchId || action == PointerAction::Down;

    // A finger that came second stays second to its end, so that the pointer never jumps to it.
    if (!primary && !known && action == PointerAction::Down)
        m_otherTouches.push_back(touchId);
    if (action == PointerAction::Up)
        std::erase(m_otherTouches, touchId);

    if (primary)
        handlePrimary(action, position, touchId);
    if (touching && m_touchMode == TouchMode::TouchPoint)
        sendTouch(action, position, touchId);
}

void Pointer::handlePrimary(PointerAction action, Point position, int touchId) {
    moveTo(position);
    if (action == PointerAction::Down) {
        const auto target = share(m_stage.targetAt(m_position));
        m_primaryTouch = touchId;
        m_pressed = target;
        send(PointerEvent::PRESS, *target);
    } else if (action == PointerAction::Up && pressed()) {
        release();
    }
}

void Pointer::sendTouch(PointerAction action, Point position, int touchId) {
    m_stage.targetAt(position).dispatch(PointerEvent(touchType(action), position, touchId));
}

void Pointer::moveTo(Point position) {
    // Compared before m_position is overwritten. refresh() runs even for a pointer that stayed
    // put, since the display under it may have changed.
    const bool moved = !m_seen || position != m_position;
    m_seen = true;
    m_position = position;
    refresh();
    if (moved)
        send(PointerEvent::MOVE, m_stage.targetAt(m_position));
}

void Pointer::release() {
    m_primaryTouch.reset();
    // Both chains are taken before RELEASE goes out, so its listeners cannot alter which object
    // counts as clicked. If the pressed object is gone, its chain is empty and no click follows.
    const Chain released = withAncestors(&m_stage.targetAt(m_position));
    const Chain pressed = withAncestors(std::exchange(m_pressed, {}).lock().get());
    send(PointerEvent::RELEASE, *released.front());

    // A finger that slips from a button's caption to its face has still clicked the button.
    const auto clicked = std::ranges::find_first_of(released, pressed);
    // Only the nearest common ancestor is considered, and its state is asked now because a RELEASE
    // listener may have disabled or removed it.
    if (clicked != released.end() && (*clicked)->pointerEnabled() && (*clicked)->stage())
        send(PointerEvent::CLICK, **clicked);
}

void Pointer::refresh() {
    followPointer();
    // At rest over a display that did not change, the pointer is over what it was over.
    const std::pair now{m_position, displayRevisionNow()};
    if (m_seen && m_hoverFoundAt != now) {
        // Stored before the hover events go out, so that a display change made by their listeners
        // differs from it and the next refresh() looks again.
        m_hoverFoundAt = now;
        updateHover();
    }
}

void Pointer::followPointer() {
    const auto sprite = m_drag.sprite.lock();
    if (!sprite || sprite->discarded())
        return stopDrag();
    Point place = inParentOf(*sprite, m_position) - m_drag.grip;
    if (const auto& bounds = m_drag.bounds) {
        // std::clamp needs its limits in order, and bounds of negative size have them swapped:
        // with x at 50 and right() at 20 the sprite is held between 20 and 50.
        const auto hold = [](double value, double a, double b) {
            return std::clamp(value, std::min(a, b), std::max(a, b));
        };
        place = {hold(place.x, bounds->x, bounds->right()), hold(place.y, bounds->y, bounds->bottom())};
    }
    sprite->setPosition(place);
}

void Pointer::updateHover() {
    Chain before;
    for (const auto& entry : m_hovered)
        if (auto object = entry.lock())
            before.push_back(std::move(object));
    const auto formerTarget = m_hovered.empty() ? nullptr : m_hovered.front().lock();
    const Chain now = withAncestors(&m_stage.targetAt(m_position));
    // In place before the events, so a listener that asks for cursor() gets the new state. An
    // unchanged target ends here without events, even if its ancestors differ.
    m_hovered.assign(now.begin(), now.end());
    if (formerTarget == now.front())
        return;

    if (formerTarget)
        send(PointerEvent::OUT, *formerTarget);
    for (const auto& object : before)
        if (!holds(now, object))
            send(PointerEvent::ROLL_OUT, *object);
    // Walked from the outermost ancestor inwards, the reverse of ROLL_OUT. Going from A to B
    // inside the same panel sends OUT and ROLL_OUT to A, then ROLL_OVER and OVER to B; the panel
    // is in both chains and is not rolled.
    for (auto object = now.rbegin(); object != now.rend(); ++object)
        if (!holds(before, *object))
            send(PointerEvent::ROLL_OVER, **object);
    send(PointerEvent::OVER, *now.front());
}

void Pointer::send(std::string_view type, DisplayObject& target) const {
    target.dispatch(PointerEvent(type, m_position));
}

} // namespace brimlo
