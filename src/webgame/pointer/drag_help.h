// Drags a clip onto a target: the clip always springs back to where it started, and the owner learns
// whether it was dropped on the target.
#pragma once

#include "runtime/display/sprite.h"
#include "webgame/bus/game_step.h"

#include <functional>

namespace brimlo {

class DragHelp : public EventDispatcher, public IDispose {
public:
    /// Whether the drop hit the target, and the dragged clip's instance name.
    using EndFunction = std::function<void(bool hit, const std::string& name)>;
    static constexpr std::string_view SHADOW_SUFFIX = "_shadow";

    /// The clip's present position becomes its start point.
    void setData(Sprite& handsMC, DisplayObject& bowlMC, EndFunction endFun);
    /// Whether a drop on the target ends this helper for good; on by default.
    void hitWithEnd(bool isHitEnd) { m_endOnHit = isHitEnd; }
    /// Whether the clip is raised to the top of its parent while it is dragged; off by default.
    void setSwapChild(bool raise) { m_raise = raise; }
    void dispose() override;

private:
    void onPress();
    void onRelease(PointerEvent& event);
    void springBack(Sprite& hands);
    DisplayObject* shadow() const;

    std::weak_ptr<Sprite> m_hands;
    std::weak_ptr<DisplayObject> m_bowl;
    EndFunction m_endFun;
    Point m_start;
    int m_index = 0;
    bool m_raise = false;
    bool m_endOnHit = true;
};

} // namespace brimlo
