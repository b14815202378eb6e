/*
 * Keeps an ordered list of children in step with each child's pointer to its parent. Adding a
 * child first takes it from its former parent, and both adding and removing announce the change to
 * the child. Listeners may alter the tree meanwhile, so parenthood is checked again once a removal
 * has been announced. Paths are resolved one name at a time down the tree, and drags are handed to
 * the runtime's pointer, which holds one at a time.
 */
#include "runtime/display/sprite.h"

#include "runtime/core/event_loop.h"
#include "runtime/runtime.h"

#include <charconv>
#include <utility>

namespace brimlo {

namespace {

DisplayObject* childOf(const DisplayObject& parent, std::string_view name) {
    const auto children = parent.children();
    if (name.starts_with('#')) {
        std::size_t index = 0;
        const char* end = name.data() + name.size();
        // Digits have to fill the rest of the name: "#3" can match, while "#", "#3a" and "#-1"
        // find nothing.
        const auto parsed = std::from_chars(name.data() + 1, end, index);
        const bool valid = parsed.ec == std::errc{} && parsed.ptr == end && index < children.size();
        return valid ? children[index].get() : nullptr;
    }
    const auto found = std::ranges::find(children, name, &DisplayObject::name);
    // Of several children with the same name the lowest is found; an empty name finds none, even
    // if a child's name is empty too.
    return name.empty() || found == children.end() ? nullptr : found->get();
}

} // namespace

Sprite::~Sprite() {
    // Others may still own a child, which must not be left pointing at a destroyed parent.
    for (const Ptr& child : m_children)
        child->m_parent = nullptr;
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(m_children, &child, &Ptr::get);
    return found == m_children.end() ? -1 : int(found - m_children.begin());
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object.parent() && contains(*object.parent()));
}

void Sprite::addChildAt(const Ptr& child, int index) {
    if (!child)
        throw std::invalid_argument("there is no child to add to \"" + name() + "\"");
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent())
        if (ancestor == child.get())
            throw std::invalid_argument("\"" + child->name() + "\" cannot be put into itself");
    if (child->m_parent == this)
        return setChildIndex(*child, index);

    child->removeFromParent();
    if (child->m_parent)
        return; // a listener of the removal has put it somewhere else
    child->m_parent = this;
    m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), child);
    noteChange();
    // Comes last, so that listeners find the child already in its place.
    child->announce(m_onStage);
}

void Sprite::setChildIndex(DisplayObject& child, int index) {
    const int from = childIndex(child);
    if (from < 0)
        throw std::invalid_argument("\"" + child.name() + "\" is no child of \"" + name() + "\"");
    // The index counts places after the child is taken out: in A B C D, moving A to 2 gives B C A
    // D.
    Ptr moved = std::move(m_children[std::size_t(from)]);
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
    noteChange();
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.m_parent != this)
        return;
    // The list may hold the last other reference, and `child` is still written to after the erase.
    retire(child.shared_from_this());
    // Announced first, so that listeners still find the stage to unhook from.
    child.announce(false);
    // A listener may have removed or moved the child already; its index here would then be -1,
    // which must not reach the erase.
    if (child.m_parent != this)
        return;
    m_children.erase(m_children.begin() + childIndex(child));
    child.m_parent = nullptr;
    noteChange();
}

void Sprite::removeChildren() {
    for (const Ptr& child : std::vector(m_children))
        removeChild(*child);
}

void Sprite::setPointerChildren(bool enabled) {
    if (std::exchange(m_pointerChildren, enabled) != enabled)
        noteChange();
}

void Sprite::setPointerInput(bool enabled) {
    setPointerEnabled(enabled);
    setPointerChildren(enabled);
}

void Sprite::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    runtime().pointer().startDrag(*this, lockCenter, bounds);
}

void Sprite::stopDrag() {
    if (runtime().pointer().dragged() == this)
        runtime().pointer().stopDrag();
}

DisplayObject* Sprite::resolve(std::string_view path) const {
    const DisplayObject* holder = this;
    // For "m2.fender.mc" the loop steps through m2 and fender, and mc is looked up after it. The
    // first name that is missing ends the walk with null.
    for (auto dot = path.find('.'); holder && dot != std::string_view::npos; dot = path.find('.')) {
        holder = childOf(*holder, path.substr(0, dot));
        path.remove_prefix(dot + 1);
    }
    return holder ? childOf(*holder, path) : nullptr;
}

void Sprite::throwMissing(std::string_view path) const {
    throw std::runtime_error(className() + " has no \"" + std::string(path) + "\" of the kind asked for");
}

} // namespace brimlo
