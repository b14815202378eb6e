// A step whose screen does all its work itself: the character choice and the three tool boards.
#pragma once

#include "webgame/bus/game_step.h"

namespace brimlo {

class ScreenStep : public IGameStep {
public:
    void play(MovieClip& /*main*/) override {}
    void dispose() override {}
};

} // namespace brimlo
