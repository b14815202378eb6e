/*
 * Scrolls a strip of items along one axis by dragging, lets it coast after the release, and
 * reports taps on items. setUp() wires the handlers: mouseDown() records where and when a press
 * began, scrollMove() drags the strip and measures its speed, and mouseUp() tells a tap from a
 * drag. Between drags moveGallery() uses up that speed frame by frame. `m_scrollMode` decides
 * which of the two moves the strip, and the handlers do nothing unless the main clip is on the
 * configured frame.
 */
#include "timeline/drag_gallery.h"

#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/timeline/movie_clip.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brimlo {

DragGallery::DragGallery(MovieClip& main, Settings settings)
    : m_main(main),
      m_settings(std::move(settings)),
      m_bottomBound(m_settings.bottomBound),
      m_timerToCheckTap(std::make_unique<Timer>(TAP_WATCH_INTERVAL)) {}

void DragGallery::setUp() {
    auto* found = m_main.find<Sprite>(m_settings.strip);
    if (!found)
        return;
    Sprite& strip = *found;
    m_strip = share(strip);
    runtime().pointer().setTouchMode(TouchMode::Gesture);
    setPosition(strip, 0);
    m_topBound = TOP_BOUND;
    m_bottomBound = m_settings.bottomBound;
    // moveGallery() spends this speed as soon as frames arrive, before there has been any drag.
    m_scrollSpeed = START_SPEED;
    m_scrollDeceleration = DECELERATION;
    m_maxSpeed = MAX_SPEED;
    strip.addListener(PointerEvent::PRESS, {this, &DragGallery::mouseDown});
    strip.addListener(PointerEvent::RELEASE, {this, &DragGallery::mouseUp});
    m_scrollMode = false;
    m_startScroll = 1;
    m_delta = 1;
    m_pressed = false;
    m_timerToCheckTap = std::make_unique<Timer>(TAP_WATCH_INTERVAL);
    strip.addListener(Event::ENTER_FRAME, {this, &DragGallery::moveGallery});
    makeItemsTappable(strip);
}

void DragGallery::makeItemsTappable(Sprite& strip) const {
    for (int item = 1; item <= m_settings.itemCount; ++item) {
        if (auto* found = strip.find<Sprite>(m_settings.itemPrefix + std::to_string(item))) {
            found->setHandCursor(true);
            // With its children out of the way, the item itself is the event's target, and
            // itemOf() can read the number from its name.
            found->setPointerChildren(false);
        }
    }
}

void DragGallery::mouseDown(PointerEvent& event) {
    Sprite* strip = this->strip();
    if (!onFrame() || !strip)
        return;
    // Despite its name, `m_delta` holds the press position on the stage; mouseUp() subtracts it to
    // get the distance travelled.
    m_delta = along(event.stagePosition());
    m_timerToCheckTap->start();
    strip->addListener(PointerEvent::MOVE, {this, &DragGallery::scrollMove});
    m_startScroll = pointerInStrip(*strip, event);
    m_pressed = true;
    // A release outside the strip does not reach mouseUp(), so the stage listens too for as long
    // as the press lasts.
    runtime().stage().addListener(PointerEvent::RELEASE, {this, &DragGallery::releasedAnywhere});
}

void DragGallery::scrollMove(PointerEvent& event) {
    Sprite* strip = this->strip();
    if (!onFrame() || !strip)
        return;
    const double previous = position(*strip);
    m_scrollMode = true;
    // The pointer is measured inside the strip, so the point first grabbed stays under the finger.
    // In an unscaled strip at 0, grabbed at 300, a pointer now at 280 moves the strip to -20;
    // there it reads 300 again, and the next move starts from no difference.
    setPosition(*strip, clamped(previous + pointerInStrip(*strip, event) - m_startScroll));
    // Taken after clamping, so a strip pushed against a bound is left with speed 0 and does not
    // coast.
    m_scrollSpeed = position(*strip) - previous;
}

void DragGallery::mouseUp(PointerEvent& event) {
    if (!onFrame() || !strip())
        return;
    // Both tests are needed: a long hold without movement is no tap, and neither is a quick flick.
    const bool quick = m_timerToCheckTap->currentCount() < TAP_TICKS;
    const bool still = std::abs(along(event.stagePosition()) - m_delta) < TAP_DISTANCE;
    endPress();
    if (quick && still) {
        if (const int item = itemOf(dynamic_cast<const DisplayObject*>(event.target()));
            item && m_settings.tap)
            m_settings.tap(item);
    } else {
        m_scrollMode = false;
    }
    m_timerToCheckTap->reset();
}

void DragGallery::releasedAnywhere(PointerEvent& /*event*/) {
    // The strip's own release comes first and has ended the press; this one saw a release elsewhere.
    if (!m_pressed)
        return;
    endPress();
    m_scrollMode = false;
    m_timerToCheckTap->reset();
}

// Common end of a press for both release paths. It clears `m_pressed` so that releasedAnywhere()
// ignores a press already ended, and it leaves the timer's count for the caller to reset.
void DragGallery::endPress() {
    m_pressed = false;
    runtime().stage().removeListener(PointerEvent::RELEASE, {this, &DragGallery::releasedAnywhere});
    if (Sprite* strip = this->strip())
        strip->removeListener(PointerEvent::MOVE, {this, &DragGallery::scrollMove});
    m_timerToCheckTap->stop();
}

void DragGallery::moveGallery() {
    Sprite* strip = this->strip();
    if (!onFrame() || !strip || m_scrollMode)
        return;
    double deceleration = m_scrollDeceleration;
    double step = m_scrollSpeed;
    // Above the limit the step is capped and the speed falls twice as fast. Taking a limit of 10,
    // a deceleration of 1 and a speed of 15, the strip moves 10 and the speed drops to 13.
    if (std::abs(m_scrollSpeed) > m_maxSpeed) {
        deceleration = 2 * m_scrollDeceleration;
        step = std::copysign(m_maxSpeed, m_scrollSpeed);
    }
    setPosition(*strip, clamped(position(*strip) + step));
    // Stopping at zero keeps the strip from turning round: a speed of 0.4 less a deceleration of 1
    // becomes 0, not -0.6.
    if (m_scrollSpeed > 0)
        m_scrollSpeed = std::max(0.0, m_scrollSpeed - deceleration);
    else if (m_scrollSpeed < 0)
        m_scrollSpeed = std::min(0.0, m_scrollSpeed + deceleration);
}

bool DragGallery::onFrame() const {
    return m_main.currentFrame() == m_settings.frame;
}

// The strip is held weakly and may be gone or discarded, so handlers ask again each time. The
// plain pointer returned does not keep it alive and should not be stored.
Sprite* DragGallery::strip() const {
    Sprite* strip = m_strip.lock().get();
    return strip && !strip->discarded() ? strip : nullptr;
}

double DragGallery::position(const DisplayObject& strip) const {
    return m_settings.axis == Axis::X ? strip.x() : strip.y();
}

void DragGallery::setPosition(DisplayObject& strip, double value) const {
    if (m_settings.axis == Axis::X)
        strip.setX(value);
    else
        strip.setY(value);
}

// The top bound is the larger number and the bottom bound the smaller, since the strip scrolls
// towards negative positions.
double DragGallery::clamped(double value) const {
    if (value > m_topBound)
        return m_topBound;
    if (value < m_bottomBound)
        return m_bottomBound;
    return value;
}

double DragGallery::along(Point point) const {
    return m_settings.axis == Axis::X ? point.x : point.y;
}

double DragGallery::pointerInStrip(const DisplayObject& strip, const PointerEvent& event) const {
    return along(strip.globalToLocal(event.stagePosition()));
}

// Returns 0 for anything that is not an item. With the prefix "item" and 12 items, "item7" gives
// 7, while "item", "item7b" and "item13" give 0, as does a number too large for an int.
int DragGallery::itemOf(const DisplayObject* target) const {
    if (!target)
        return 0;
    const std::string& name = target->name();
    const std::string& prefix = m_settings.itemPrefix;
    if (!name.starts_with(prefix) || name.size() == prefix.size())
        return 0;
    int item = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, item);
    if (error != std::errc{} || stop != end || item < 1 || item > m_settings.itemCount)
        return 0;
    return item;
}

} // namespace brimlo
