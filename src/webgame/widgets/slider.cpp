/*
 * Turns pointer drags on the thumb into a snapped value within a range, shown as the thumb's x and
 * the fill's scale. Once the clip is on the stage, wire hooks the thumb; a press adds move and
 * release listeners to the stage, and the release removes them. Each move passes through
 * applyValue, which snaps, clamps, may send CHANGE and ends in placeThumb. setValue takes the same
 * path but sends nothing.
 */
#include "webgame/widgets/slider.h"

#include "runtime/runtime.h"
#include "webgame/widgets/slider_event.h"

#include <array>
#include <charconv>
#include <cmath>

#include <utility>

namespace brimlo {

namespace {

double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// 10 to the power of the digits after the point in the shortest text of `interval`.
double decimalScale(double interval) {
    std::array<char, 32> text{};
    const std::to_chars_result converted = std::to_chars(text.data(), text.data() + text.size(), interval);
    const std::string_view written(text.data(), converted.ptr);
    const auto point = written.find('.');
    if (point == std::string_view::npos || written.find('e') != std::string_view::npos)
        return 1;
    return std::pow(10, double(written.size() - point - 1));
}

} // namespace

Slider::Slider() {
    // The bounds go first: against the member default maximum of 10, a start value of 50 would be
    // clamped to 10.
    setMaximum(START_MAXIMUM);
    setMinimum(START_MINIMUM);
    setValue(START_VALUE);
}

void Slider::setMinimum(double minimum) {
    m_minimum = minimum;
    m_value = std::max(m_value, minimum);
    placeThumb();
}

void Slider::setMaximum(double maximum) {
    m_maximum = maximum;
    m_value = std::min(m_value, maximum);
    placeThumb();
}

void Slider::dispose() {
    unwire();
}

double Slider::snap(double value, double interval) {
    if (interval == 0 || interval == 1)
        return roundHalfUp(value);
    const double scale = decimalScale(interval);
    const double grid = interval * scale;
    // For an interval of 0.25 the scale is 100 and the grid 25, so 0.37 becomes 37, then 1.48
    // steps, rounds to 1 and returns as 0.25.
    return roundHalfUp(roundHalfUp(value * scale) / grid) * grid / scale;
}

void Slider::onCreate() {
    if (DisplayObject* bar = fill())
        bar->setPointerEnabled(false);
    if (Sprite* rail = track())
        rail->setPointerInput(false);
    placeThumb();
    if (stage())
        return wire();
    addListener(Event::ADDED_TO_STAGE, {this, &Slider::wire});
}

void Slider::wire() {
    removeListener(Event::ADDED_TO_STAGE, {this, &Slider::wire});
    if (std::exchange(m_wiredOnce, true))
        return;
    for (Sprite* part : {thumb(), track()})
        if (part)
            part->setHandCursor(true);
    if (Sprite* knob = thumb())
        knob->addListener(PointerEvent::PRESS, {this, &Slider::onThumbPress});
    addListener(Event::REMOVED_FROM_STAGE, {this, &Slider::unwire});
}

void Slider::unwire() {
    // Set here as well, so that a slider disposed of before it was wired stays unwired.
    m_wiredOnce = true;
    removeListener(Event::ADDED_TO_STAGE, {this, &Slider::wire});
    removeListener(Event::REMOVED_FROM_STAGE, {this, &Slider::unwire});
    if (Sprite* knob = thumb())
        knob->removeListener(PointerEvent::PRESS, {this, &Slider::onThumbPress});
}

void Slider::onThumbPress() {
    Stage& stage = runtime().stage();
    // Listening on the stage keeps the drag going when the pointer leaves the thumb.
    stage.addListener(PointerEvent::MOVE, {this, &Slider::onDragMove});
    stage.addListener(PointerEvent::RELEASE, {this, &Slider::onDragRelease});
}

void Slider::onDragMove(PointerEvent& event) {
    if (const Sprite* rail = track()) {
        const double length = rail->bounds().width;
        const double position = rail->globalToLocal(event.stagePosition()).x;
        // On a track 200 wide with a range of 0 to 100, x 50 gives 25, and x -10 gives -5, which
        // applyValue clamps to 0.
        if (length > 0)
            applyValue(m_minimum + position / length * (m_maximum - m_minimum), true);
    }
    send(SliderEvent::THUMB_DRAG);
}

void Slider::onDragRelease() {
    Stage& stage = runtime().stage();
    stage.removeListener(PointerEvent::MOVE, {this, &Slider::onDragMove});
    stage.removeListener(PointerEvent::RELEASE, {this, &Slider::onDragRelease});
    send(SliderEvent::THUMB_RELEASE);
    send(SliderEvent::CHANGE);
}

void Slider::applyValue(double value, bool fromPointer) {
    const double old = m_value;
    // Clamping comes after snapping because a bound may lie off the grid: with a maximum of 10 and
    // an interval of 4, 9.9 snaps to 12 and is held at 10. The inner max keeps the upper limit
    // from falling below the lower, which std::clamp forbids.
    m_value = std::clamp(snap(value, m_snapInterval), m_minimum, std::max(m_minimum, m_maximum));
    if (m_value != old && fromPointer && m_liveDragging)
        send(SliderEvent::CHANGE);
    placeThumb();
}

void Slider::placeThumb() {
    const double range = m_maximum - m_minimum;
    // An empty or reversed range gives 0 here, which avoids a division by zero.
    const double fraction = range > 0 ? (m_value - m_minimum) / range : 0;
    if (Sprite* knob = thumb(); knob && track())
        knob->setX(track()->width() * fraction);
    if (DisplayObject* bar = fill())
        bar->setScaleX(fraction);
}

void Slider::send(std::string_view type) {
    dispatch(SliderEvent(type, m_value, SliderEventClickTarget::THUMB, InteractionInputType::MOUSE));
}

} // namespace brimlo
