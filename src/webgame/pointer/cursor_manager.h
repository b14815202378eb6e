// Shows the step's tool clip in place of the system pointer, except over the controls that want a pointer.
#pragma once

#include "runtime/display/display_object.h"

#include <vector>

namespace brimlo {

/// Over a registered control the tool clip hides and the system pointer shows; leaving it turns that back.
/// Static controls stay for the run; dynamic ones belong to the current step. Both are held weakly.
class CursorManager : public Owner {
public:
    static CursorManager& getInstance();

    void addStatic(DisplayObject& control);
    void addDynamic(DisplayObject& control);
    void removeStatic(DisplayObject& control);
    void removeDynamic(DisplayObject& control);
    void clearAllStatic();
    void clearAllDynamic();

    /// The clip that follows the finger in this step. Null for none, which also shows the system pointer.
    void setHandsItem(DisplayObject* item);
    DisplayObject* handsItem() const { return m_handsItem.lock().get(); }

    bool hasStatic(const DisplayObject& control) const;
    bool hasDynamic(const DisplayObject& control) const;

private:
    using Controls = std::vector<std::weak_ptr<DisplayObject>>;

    static void add(Controls& controls, DisplayObject& control);
    void remove(Controls& controls, DisplayObject& control);
    void clear(Controls& controls);
    static bool holds(const Controls& controls, const DisplayObject& control);
    void hook(DisplayObject& control);
    void unhook(DisplayObject& control);

    void onRollOver();
    void onRollOut();
    void onRemoved(Event& event);

    Controls m_static;
    Controls m_dynamic;
    std::weak_ptr<DisplayObject> m_handsItem;
};

} // namespace brimlo
