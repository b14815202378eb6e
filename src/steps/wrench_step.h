// The wrench screen: while the finger holds the wrench on the rear hub, the nut turns, and over the last
// turns the inner tube comes out of the tyre. Letting go pauses the work.
#pragma once

#include "steps/abstract_game_step.h"

namespace brimlo {

class GameStep5 : public GoldEffectGameStep {
public:
    /// The tube comes out over the last this many frames of the work.
    static constexpr int TUBE_FRAMES = 30;
    /// The wrench sounds on the first work frame and on every sixteenth after it.
    static constexpr int FRAMES_A_SOUND = 16;

    void play(MovieClip& main) override;
    void dispose() override;

protected:
    int standardTime() const override { return 12; }

private:
    void onPress();
    void onTick();
    void onRelease();
    void stopWorking();

    MovieClip* m_indexMC = nullptr;
    Sprite* m_hands = nullptr;
    MovieClip* m_toolMovie = nullptr;
    Sprite* m_bowl = nullptr;
    MovieClip* m_tube = nullptr;
    int _sfxDelay = 0;
};

} // namespace brimlo
