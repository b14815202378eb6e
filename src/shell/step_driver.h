// Runs the game as a row of steps on the frames of the main clip, moved on by the bus.
#pragma once

#include "platform/clock.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_step.h"

#include <functional>
#include <memory>
#include <vector>

namespace brimlo {

class GameRoot;
class MovieClip;
class Timer;

/// Step N plays on frame N + 1 of the main clip.
class StepDriver : public Owner {
public:
    using StepFactory = std::function<std::shared_ptr<IGameStep>()>;

    static constexpr int STEP_COUNT = 18;
    /// Every sixth move between steps shows an interstitial, where there are adverts.
    static constexpr int ADVERT_INTERVAL = 6;
    static constexpr Milliseconds RATING_DELAY{300000};

    /// `moreGames` opens the more-games screen, or says that there is no network.
    StepDriver(GameRoot& root, std::function<void()> moreGames);

    /// Registers the jump, the mid-step load and the more-games request.
    void listen();
    /// Registers the step change and plays step 0 on `main`.
    void start(MovieClip& main);

    int currentStep() const { return m_currentStep; }
    IGameStep* gameStep() const { return m_gameStep.get(); }
    int showAdCounter() const { return m_showAdCounter; }

    /// The step change; without an event, one step on.
    void nextGame(BusEvent* event);

private:
    int indexAfter(const BusEvent* event) const;
    void startRatingTimer();
    void onRatingTimer();
    void onSkip(BusEvent& event);
    void onMidLoading(BusEvent& event);
    void onAdvertEnd();
    void onMoreGame();

    GameRoot& m_root;
    std::function<void()> m_moreGames;
    std::vector<StepFactory> m_clzList;
    int m_currentStep = 0;
    std::shared_ptr<IGameStep> m_gameStep;
    std::weak_ptr<MovieClip> m_main;
    int m_showAdCounter = 0;
    /// Each rating timer runs to its end; the newest is the one that the first to end stops.
    std::vector<std::shared_ptr<Timer>> m_ratingTimers;
    std::weak_ptr<Timer> m_myTimerRateUs;
};

} // namespace brimlo
