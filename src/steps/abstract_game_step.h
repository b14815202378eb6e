// The bases of the steps that show the bicycle, a Next button and perhaps a progress bar.
#pragma once

#include "platform/clock.h"
#include "webgame/bus/game_step.h"
#include "webgame/pointer/event_map.h"

#include <array>
#include <memory>
#include <string_view>

namespace brimlo {

class IProgressBar;
class MovieClip;
class Sprite;

/// Puts the bicycle at the chosen model, takes the screen's Next button and bar, and hands the move to the
/// next step to the bus when Next is tapped.
class AbstractGameStep : public IGameStep {
public:
    void play(MovieClip& main) override;
    void dispose() override;

protected:
    virtual std::string_view progressBarName() const { return "progressBar"; }
    /// The first progress shows the bar.
    void showProgessBar();
    /// The step's work is done: the bar goes and Next comes, once.
    void showNext();

    MovieClip* m_main = nullptr;
    MovieClip* m_pet = nullptr;
    Sprite* m_nextBtn = nullptr;
    IProgressBar* m_progressBar = nullptr;
    int m_nowGold = 0;
    bool m_isShowProgressBar = false;

private:
    void onNext();
    void detachNext();

    std::weak_ptr<Sprite> m_nextButtonHeld;
    std::weak_ptr<MovieClip> m_mainHeld;
    bool m_nextShown = false;
};

/// Adds a record of the step's listeners, hides an open skip panel at the end, and the gold award.
class GoldEffectGameStep : public AbstractGameStep {
public:
    /// The gold for a slow, a fair and a quick job.
    using CostList = std::array<int, 3>;

    void play(MovieClip& main) override;
    void dispose() override;

protected:
    /// Awards the gold of how fast the step was done, once.
    void setScroe();
    /// The seconds in which the step counts as done quickly; each play step that awards gold says its own.
    virtual int standardTime() const;
    virtual CostList getCostList() const { return {80, 100, 260}; }

    Milliseconds m_startTime{};
    Milliseconds m_costTime{};
    EventMap m_eventMap;

private:
    int goldType() const;

    bool m_goldGiven = false;
};

} // namespace brimlo
