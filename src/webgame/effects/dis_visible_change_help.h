// Pops a panel in with a wobble, or shrinks it away and hides it; a one-shot that its constructor starts.
#pragma once

#include "platform/clock.h"
#include "runtime/display/display_object.h"
#include "webgame/bus/game_step.h"

namespace brimlo {

class DisVisibleChangeHelp {
public:
    static constexpr double SHOWN_SCALE = 1;
    static constexpr double HIDDEN_SCALE = 0.5;
    static constexpr Milliseconds SHOW_TIME{1000.0 * 20 / 24};
    static constexpr Milliseconds HIDE_TIME{1000.0 * 15 / 24};

    /// At the end of the tween the object's visibility becomes `isShow`, and the handler, when there is
    /// one, is run and then disposed.
    DisVisibleChangeHelp(DisplayObject& dis, bool isShow, std::shared_ptr<IHandlerAction> handler = nullptr);
};

} // namespace brimlo
