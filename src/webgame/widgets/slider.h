// A track with a draggable thumb and a fill, holding a value between a minimum and a maximum; the game's
// music volume control.
#pragma once

#include "runtime/timeline/movie_clip.h"
#include "webgame/bus/game_step.h"

namespace brimlo {

/// Children placed in the clip: `track`, whose left edge at x 0 is the minimum; `thumb`, whose x shows
/// the value; and optionally `index`, a fill whose horizontal scale shows the value's fraction. Sends
/// `SliderEvent::CHANGE` while the thumb is dragged, whenever the value changes, and once more on release.
class Slider : public MovieClip, public IDispose {
public:
    static constexpr double START_MINIMUM = 0;
    static constexpr double START_MAXIMUM = 100;
    static constexpr double START_VALUE = 50;

    Slider();

    double minimum() const { return m_minimum; }
    /// Raises the value to the new bound when it is lower.
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    /// Lowers the value to the new bound when it is higher.
    void setMaximum(double maximum);
    double value() const { return m_value; }
    /// Snapped and held in the range; sends nothing.
    void setValue(double value) { applyValue(value, false); }
    double snapInterval() const { return m_snapInterval; }
    /// Takes effect at the next change of value. 0 and 1 both mean whole numbers.
    void setSnapInterval(double interval) { m_snapInterval = interval; }
    const std::string& direction() const { return m_direction; }
    bool liveDragging() const { return m_liveDragging; }

    /// As leaving the stage: the thumb no longer starts a drag.
    void dispose() override;

    /// `value` on the grid of `interval`, ties rounded up; whole numbers for an interval of 0 or 1.
    static double snap(double value, double interval);

protected:
    void onCreate() override;

private:
    Sprite* track() const { return find<Sprite>("track"); }
    Sprite* thumb() const { return find<Sprite>("thumb"); }
    DisplayObject* fill() const { return find("index"); }

    void wire();
    void unwire();
    void onThumbPress();
    void onDragMove(PointerEvent& event);
    void onDragRelease();
    void applyValue(double value, bool fromPointer);
    void placeThumb();
    void send(std::string_view type);

    std::string m_direction;
    double m_minimum = 0;
    double m_maximum = 10;
    double m_value = 0;
    double m_snapInterval = 1;
    bool m_liveDragging = true;
    bool m_wiredOnce = false;
};

} // namespace brimlo
