// A strip of items behind a window that a finger drags along one axis: let go after a drag, it coasts
// on and slows down; a short touch that hardly moves is a tap on the item under the finger.
#pragma once

#include "runtime/core/geometry.h"
#include "runtime/core/owner.h"
#include "runtime/time/timer.h"

#include <functional>
#include <memory>
#include <string>

namespace brimlo {

class DisplayObject;
class MovieClip;
class PointerEvent;
class Sprite;

class DragGallery : public Owner {
public:
    enum class Axis { X, Y };

    /// What one gallery of the main clip is made of.
    struct Settings {
        int frame = 0;          ///< the main clip's frame on which the gallery lives
        std::string strip;      ///< the strip's path below the main clip
        Axis axis = Axis::X;    ///< x is the strip's x and the pointer's stage x; y likewise
        double bottomBound = 0; ///< the smallest strip position
        std::string itemPrefix; ///< items are named this prefix and their number, from 1
        int itemCount = 0;      ///< items that the set-up makes tappable; 0 leaves the items to others
        std::function<void(int item)> tap; ///< what a tap on item N does; empty for none
    };

    static constexpr double TOP_BOUND = 1;
    static constexpr double START_SPEED = 1;
    static constexpr double DECELERATION = 10;
    static constexpr double MAX_SPEED = 200;
    static constexpr Milliseconds TAP_WATCH_INTERVAL{60};
    /// A tap ends before the stopwatch has counted this many ticks...
    static constexpr int TAP_TICKS = 4;
    /// ...and strays less than this along the axis.
    static constexpr double TAP_DISTANCE = 10;

    DragGallery(MovieClip& main, Settings settings);

    /// Run by the gallery's frame each time the main clip shows it; does nothing without the strip.
    void setUp();

    /// The strip's listeners.
    void mouseDown(PointerEvent& event);
    void scrollMove(PointerEvent& event);
    void mouseUp(PointerEvent& event);
    void moveGallery();

    const Settings& settings() const { return m_settings; }
    double topBound() const { return m_topBound; }
    double bottomBound() const { return m_bottomBound; }
    double scrollSpeed() const { return m_scrollSpeed; }
    bool scrollMode() const { return m_scrollMode; }

private:
    bool onFrame() const;
    Sprite* strip() const;
    double position(const DisplayObject& strip) const;
    void setPosition(DisplayObject& strip, double value) const;
    double clamped(double value) const;
    double along(Point point) const;
    /// The pointer in the strip's own coordinates, along the axis.
    double pointerInStrip(const DisplayObject& strip, const PointerEvent& event) const;
    void makeItemsTappable(Sprite& strip) const;
    /// The item number of a release target, or 0 for none.
    int itemOf(const DisplayObject* target) const;
    /// A finger that lets go anywhere ends the drag; only over the strip can it be a tap.
    void releasedAnywhere(PointerEvent& event);
    void endPress();

    MovieClip& m_main;
    Settings m_settings;
    std::weak_ptr<Sprite> m_strip;
    double m_topBound = TOP_BOUND;
    double m_bottomBound = 0;
    double m_scrollSpeed = START_SPEED;
    double m_scrollDeceleration = DECELERATION;
    double m_maxSpeed = MAX_SPEED;
    bool m_scrollMode = false;
    double m_startScroll = 1; ///< the grabbed point, in the strip's coordinates along the axis
    double m_delta = 1;       ///< the pointer's stage coordinate along the axis at the press
    bool m_pressed = false;
    std::unique_ptr<Timer> m_timerToCheckTap;
};

} // namespace brimlo
