// The pendulum swing of the tool clip that the child drags: it leans into the move and swings back.
#pragma once

#include "runtime/display/display_object.h"
#include "webgame/bus/game_step.h"

namespace brimlo {

class ShakeHelp : public Owner, public IDispose {
public:
    static constexpr double PULL = 0.8;
    static constexpr double CARRY = 0.4;
    /// How far below the pivot the swing's weight hangs; it sets how steeply a move tilts the clip.
    static constexpr double ARM = 35;

    static ShakeHelp& getInstance();

    /// Swings `clip` from now on, in place of the former one. The speed carries over.
    void setShakeData(DisplayObject& clip);
    /// The clip keeps its last tilt.
    void stop();
    void dispose() override { stop(); }

    double speed() const { return m_swxs; }

private:
    void swing();

    std::weak_ptr<DisplayObject> m_clip;
    double m_swrotx = 0; ///< the anchor, which trails the clip
    double m_swxs = 0;
};

} // namespace brimlo
