// The tyre screen: every push of the pump's handle adds to the air in the flat rear tyre, which swells
// round; once it holds enough, Next comes.
#pragma once

#include "steps/abstract_game_step.h"

namespace brimlo {

class BicyclePump;
class Event;

class GameStep7 : public GoldEffectGameStep {
public:
    /// The pushed distance that fills the tyre.
    static constexpr int FULL = 1200;
    static constexpr int FRAMES_A_SOUND = 16;

    void play(MovieClip& main) override;
    void dispose() override;

    int pumped() const { return m_currentLen; }

protected:
    int standardTime() const override { return 15; }

private:
    void onPush(Event& event);
    /// The flat tyre takes the place of the rear tyre of the chosen tyres.
    void showFlatTyre();
    void raiseNext();

    BicyclePump* m_pump = nullptr;
    Sprite* m_hint = nullptr;
    MovieClip* m_tire = nullptr;
    int m_totalLen = FULL;
    int m_currentLen = 0;
    int m_sounds = 0;
    bool m_nextRaised = false;
    int m_nextIndex = 0;
};

} // namespace brimlo
