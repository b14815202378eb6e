// The white flash over the whole screen at a change of step.
#pragma once

#include "platform/clock.h"
#include "runtime/display/sprite.h"
#include "webgame/bus/game_step.h"

namespace brimlo {

/// Each flash is independent: its square fades out and takes itself away, whatever becomes of this object.
class FadeScreenHelp : public IDispose {
public:
    static constexpr double HALF_SIZE = 5000;
    static constexpr Milliseconds FADE_TIME{500};

    /// What the flashes cover; the shell sets the document object once.
    static void setStage(Sprite& target);
    static Sprite* stage();

    /// Puts a white square on top of the target and fades it out. Without a target it does nothing.
    void start();
    void dispose() override {}

private:
    struct Target {
        std::weak_ptr<Sprite> sprite;
    };
};

} // namespace brimlo
