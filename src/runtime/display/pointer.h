// Turns the mouse and the fingers into events on the display tree, and carries the dragged sprite.
#pragma once

#include "runtime/display/stage.h"

namespace brimlo {

enum class Cursor { Arrow, Hand, Hidden };

/// In gesture mode only the first finger counts; in touch-point mode every finger sends touch events too.
enum class TouchMode { Gesture, TouchPoint };

enum class PointerAction { Down, Move, Up };

class Pointer {
public:
    explicit Pointer(Stage& stage) : m_stage(stage) {}

    /// In stage coordinates.
    Point position() const { return m_position; }
    bool pressed() const { return m_primaryTouch.has_value(); }

    Cursor cursor() const;
    void hideCursor() { m_cursorHidden = true; }
    void showCursor() { m_cursorHidden = false; }
    TouchMode touchMode() const { return m_touchMode; }
    void setTouchMode(TouchMode mode) { m_touchMode = mode; }

    void startDrag(Sprite& sprite, bool lockCenter, std::optional<Rect> bounds);
    void stopDrag() { m_drag = {}; }
    Sprite* dragged() const { return m_drag.sprite.lock().get(); }

private:
    friend class Runtime;

    struct Drag {
        std::weak_ptr<Sprite> sprite{};
        Point grip{};
        std::optional<Rect> bounds{};
    };

    void handle(PointerAction action, Point position, int touchId);
    void handlePrimary(PointerAction action, Point position, int touchId);
    void sendTouch(PointerAction action, Point position, int touchId);
    void moveTo(Point position);
    void release();
    /// Things move and vanish under a pointer at rest, so this runs on every frame too.
    void refresh();
    void followPointer();
    void updateHover();
    void send(std::string_view type, DisplayObject& target) const;

    Stage& m_stage;
    Point m_position{Stage::WIDTH / 2.0, Stage::HEIGHT / 2.0};
    bool m_seen = false;
    std::optional<int> m_primaryTouch;
    std::vector<int> m_otherTouches;
    std::weak_ptr<DisplayObject> m_pressed;
    std::vector<std::weak_ptr<DisplayObject>> m_hovered; ///< the target, then its ancestors
    /// Where the pointer was and how the display stood when `m_hovered` was found.
    std::optional<std::pair<Point, std::uint64_t>> m_hoverFoundAt;
    Drag m_drag;
    TouchMode m_touchMode = TouchMode::Gesture;
    bool m_cursorHidden = false;
};

} // namespace brimlo
