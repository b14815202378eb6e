// The display objects that listen for the frame events, on the stage or off it.
#pragma once

#include <string_view>
#include <vector>

namespace brimlo {

class DisplayObject;

class FrameListeners {
public:
    void add(DisplayObject& object);
    void remove(DisplayObject& object);
    /// In the order in which the objects began to listen.
    void broadcast(std::string_view type);

private:
    std::vector<DisplayObject*> m_objects;
};

} // namespace brimlo
