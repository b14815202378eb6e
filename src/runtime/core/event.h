// Events, and the types of those that the runtime itself sends.
#pragma once

#include "runtime/core/geometry.h"

#include <string>
#include <string_view>

namespace brimlo {

class EventDispatcher;

class Event {
public:
    static constexpr std::string_view ENTER_FRAME = "enterFrame"; ///< to every listening display object
    static constexpr std::string_view EXIT_FRAME = "exitFrame";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view ACTIVATE = "activate"; ///< on `Runtime::application`, as the next three
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view EXITING = "exiting";
    static constexpr std::string_view NETWORK_CHANGE = "networkChange";

    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : m_type(type), m_bubbles(bubbles), m_cancelable(cancelable) {}
    virtual ~Event() = default;

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    EventDispatcher* target() const { return m_target; }
    EventDispatcher* currentTarget() const { return m_currentTarget; }

    /// The other listeners of the current object are still called.
    void stopPropagation() { m_stopped = true; }
    void stopImmediatePropagation() { m_stopped = m_stoppedAtOnce = true; }
    void preventDefault() { m_prevented = m_cancelable; }
    bool isDefaultPrevented() const { return m_prevented; }

private:
    friend class EventDispatcher;

    std::string m_type;
    bool m_bubbles;
    bool m_cancelable;
    bool m_stopped = false;
    bool m_stoppedAtOnce = false;
    bool m_prevented = false;
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
};

/// The mouse or the first finger; in touch-point mode every finger also sends the touch types.
class PointerEvent : public Event {
public:
    static constexpr std::string_view PRESS = "press";
    static constexpr std::string_view RELEASE = "release";
    static constexpr std::string_view MOVE = "move";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view OVER = "over";
    static constexpr std::string_view OUT = "out";
    static constexpr std::string_view ROLL_OVER = "rollOver"; ///< not sent for moves between children
    static constexpr std::string_view ROLL_OUT = "rollOut";
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_END = "touchEnd";

    PointerEvent(std::string_view type, Point position, int touchId = 0)
        : Event(type, type != ROLL_OVER && type != ROLL_OUT), m_position(position), m_touchId(touchId) {}

    Point stagePosition() const { return m_position; }
    int touchId() const { return m_touchId; }

private:
    Point m_position;
    int m_touchId;
};

enum class Key { Back, Menu, Search, Other };

/// Sent on `Runtime::application`. Back ends the app unless its default is prevented.
class KeyEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";

    explicit KeyEvent(Key key) : Event(KEY_DOWN, false, true), m_key(key) {}

    Key key() const { return m_key; }

private:
    Key m_key;
};

} // namespace brimlo
