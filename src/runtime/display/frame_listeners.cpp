/*
 * Passes frame events to display objects in the order they were added; the m_hearsFrames flag in
 * each object keeps it from being listed twice.
 */
#include "runtime/display/frame_listeners.h"

#include "runtime/display/display_object.h"

#include <utility>

namespace brimlo {

void FrameListeners::add(DisplayObject& object) {
    if (!std::exchange(object.m_hearsFrames, true))
        m_objects.push_back(&object);
}

void FrameListeners::remove(DisplayObject& object) {
    object.m_hearsFrames = false;
    std::erase(m_objects, &object);
}

void FrameListeners::broadcast(std::string_view type) {
    // Listeners may add or destroy objects, so the calls run over weak pointers gathered
    // beforehand; a newcomer waits for the next broadcast.
    std::vector<std::weak_ptr<DisplayObject>> hearing;
    for (DisplayObject* object : m_objects)
        if (object->hasListener(type))
            hearing.push_back(object->weak_from_this());
    for (const auto& entry : hearing)
        if (const auto object = entry.lock())
            object->notify(type);
}

} // namespace brimlo
