// The title screen: once the intro has played, Play leads to the character choice.
#pragma once

#include "webgame/bus/game_step.h"

#include <memory>

namespace brimlo {

class Sprite;

class HomeGameStep : public IGameStep {
public:
    void play(MovieClip& main) override;
    void dispose() override;

private:
    void endScript();
    void playGame();
    /// The interstitial was closed, none could be shown, or there are no adverts.
    void playGameHd();

    std::weak_ptr<MovieClip> m_stepMC;
    std::weak_ptr<Sprite> m_playButton;
};

} // namespace brimlo
