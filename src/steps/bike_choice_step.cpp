/*
 * Plays the common step set-up, then asks the bus to refresh the gold.
 */
#include "steps/bike_choice_step.h"

#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"

namespace brimlo {

void GameStep1::play(MovieClip& main) {
    GoldEffectGameStep::play(main);
    API::eventListener().send(GameType::FRESH_GOLD);
}

} // namespace brimlo
