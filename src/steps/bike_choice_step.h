// The bicycle choice: the base set-up, and a fresh look at the gold.
#pragma once

#include "steps/abstract_game_step.h"

namespace brimlo {

class GameStep1 : public GoldEffectGameStep {
public:
    void play(MovieClip& main) override;
};

} // namespace brimlo
