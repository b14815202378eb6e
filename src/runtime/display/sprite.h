// A container of display objects, which the pointer can press and drag.
#pragma once

#include "runtime/display/display_object.h"

namespace brimlo {

class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Bottom first. Copy the list before a walk that adds or removes children.
    std::span<const Ptr> children() const override { return m_children; }
    int numChildren() const { return int(m_children.size()); }
    /// -1 for an object that is no child.
    int childIndex(const DisplayObject& child) const;
    /// True for the sprite itself and for all that is in it.
    bool contains(const DisplayObject& object) const;

    /// Puts `child` on top, taking it from its former parent.
    template <std::derived_from<DisplayObject> T>
    T& addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return *child;
    }
    /// The index is clamped.
    void addChildAt(const Ptr& child, int index);
    void setChildIndex(DisplayObject& child, int index);
    /// The child stays valid until the handler in progress has returned.
    void removeChild(DisplayObject& child);
    void removeChildren();

    /// The descendant at a path of instance names such as "m2.fender.mc", or null. "#3" is the child at
    /// index 3.
    template <class T = DisplayObject>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(resolve(path));
    }
    /// As `find`, for what has to be there: throws an error that names the path.
    template <class T = DisplayObject>
    T& child(std::string_view path) const {
        T* found = find<T>(path);
        if (!found)
            throwMissing(path);
        return *found;
    }

    bool interactive() const override { return true; }
    /// With this off, the sprite itself is the target wherever a child is hit.
    bool pointerChildren() const { return m_pointerChildren; }
    void setPointerChildren(bool enabled);
    /// Sets both pointer flags.
    void setPointerInput(bool enabled);
    bool handCursor() const { return m_handCursor; }
    void setHandCursor(bool enabled) { m_handCursor = enabled; }

    /// Follows the pointer, with the origin on it or as it was grabbed; `bounds` holds the origin, in the
    /// parent's coordinates. There is one drag at a time.
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    /// Ends the drag if it is this sprite's.
    void stopDrag();

private:
    DisplayObject* resolve(std::string_view path) const;
    [[noreturn]] void throwMissing(std::string_view path) const;

    std::vector<Ptr> m_children;
    bool m_pointerChildren = true;
    bool m_handCursor = false;
};

} // namespace brimlo
