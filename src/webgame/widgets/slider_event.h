// What the slider tells its listeners, and the words that describe where and how it was moved.
#pragma once

#include "runtime/core/event.h"

#include <string>

namespace brimlo {

namespace SliderEventClickTarget {
// Values for the event's clickTarget; Slider sends THUMB with every event.
inline constexpr std::string_view THUMB = "thumb";
inline constexpr std::string_view TRACK = "track";
} // namespace SliderEventClickTarget

namespace InteractionInputType {
// Values for the event's triggerEvent; Slider sends MOUSE with every event.
inline constexpr std::string_view MOUSE = "mouse";
inline constexpr std::string_view KEYBOARD = "keyboard";
} // namespace InteractionInputType

namespace SliderDirection {
inline constexpr std::string_view HORIZONTAL = "horizontal";
inline constexpr std::string_view VERTICAL = "vertical";
} // namespace SliderDirection

/// Neither bubbles nor can be cancelled.
class SliderEvent : public Event {
public:
    // While a drag moves, CHANGE can come before THUMB_DRAG, and only if the snapped value
    // differs; THUMB_DRAG comes on every move. On release THUMB_RELEASE comes first, then CHANGE.
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view THUMB_DRAG = "thumbDrag";
    static constexpr std::string_view THUMB_PRESS = "thumbPress";
    static constexpr std::string_view THUMB_RELEASE = "thumbRelease";

    // A keyCode of 0 stands for no key, as in the events Slider sends.
    SliderEvent(std::string_view type, double value, std::string_view clickTarget,
                std::string_view triggerEvent, int keyCode = 0)
        : Event(type),
          m_value(value),
          m_keyCode(keyCode),
          m_triggerEvent(triggerEvent),
          m_clickTarget(clickTarget) {}

    double value() const { return m_value; }
    int keyCode() const { return m_keyCode; }
    const std::string& triggerEvent() const { return m_triggerEvent; }
    const std::string& clickTarget() const { return m_clickTarget; }

    // A plain copy is enough, since the fields added here are numbers and strings that the event
    // owns.
    SliderEvent clone() const { return *this; }
    std::string toString() const;

private:
    double m_value;
    int m_keyCode;
    // Held as strings, so the views given to the constructor need not outlive it.
    std::string m_triggerEvent;
    std::string m_clickTarget;
};

} // namespace brimlo
