// The dress-up screen: the child puts items on the bicycle from the panel, and SHOW saves the design and
// opens the show, which slides the finished bicycle onto the stage and offers Replay.
#pragma once

#include "platform/clock.h"
#include "webgame/bus/game_step.h"
#include "webgame/pointer/event_map.h"

namespace brimlo {

class Sprite;

class GameStep12 : public IGameStep {
public:
    void play(MovieClip& main) override;
    void dispose() override;

private:
    void __show(); // NOLINT(bugprone-reserved-identifier): the game's own name for the SHOW handler

    EventMap m_eventMap;
    MovieClip* m_main = nullptr;
    Sprite* m_pet = nullptr;
    Sprite* m_btnShow = nullptr;
};

class GameStep13 : public IGameStep {
public:
    /// The bicycle arrives from this far to the left of its place.
    static constexpr double ENTRY_DISTANCE = 1000;
    static constexpr Milliseconds ENTRY_TIME{1000};

    void play(MovieClip& main) override;
    void dispose() override;

private:
    void __replayHandler(); // NOLINT(bugprone-reserved-identifier): the game's own name for it

    EventMap m_eventMap;
    MovieClip* m_main = nullptr;
    Sprite* m_btnReplay = nullptr;
};

} // namespace brimlo
