/*
 * Moves the game from step to step: a bus event gives the next index, the old step is disposed and
 * retired, the main clip goes to the matching frame, and a new step object is made and played
 * there. Skips and finished steps all end in nextGame(), the one place where steps are swapped.
 * The driver also counts step moves to place interstitials and starts a timer for the rating
 * prompt. It holds the main clip weakly, so a change after that clip is gone plays nothing.
 */
#include "shell/step_driver.h"

#include "runtime/core/event_loop.h"
#include "runtime/time/timer.h"
#include "runtime/timeline/movie_clip.h"
#include "steps/abstract_game_step.h"
#include "steps/bike_choice_step.h"
#include "steps/dress_up_step.h"
#include "steps/home_game_step.h"
#include "steps/race_steps.h"
#include "steps/screen_step.h"
#include "steps/shower_rinse_step.h"
#include "steps/sponge_scrub_step.h"
#include "steps/spray_paint_step.h"
#include "steps/towel_drying_step.h"
#include "steps/tube_repair_step.h"
#include "steps/tyre_pump_step.h"
#include "steps/wheel_change_step.h"
#include "steps/wrench_step.h"
#include "webgame/bus/game_type.h"
#include "webgame/effects/fade_screen_help.h"
#include "webgame/game_root.h"
#include "webgame/services/advert_service.h"

#include <stdexcept>

namespace brimlo {

namespace {

// The returned factory makes a new object at each call, so a step that is played again starts with
// fresh members.
template <class Step>
StepDriver::StepFactory make() {
    return [] { return std::make_shared<Step>(); };
}

/// The steps in play order: title, character, bicycle, the play steps, the three boards, paint,
/// dress-up and the show. The character choice and the tool boards run on the main clip's own handlers.
std::vector<StepDriver::StepFactory> stepClasses() {
    auto plain = make<GoldEffectGameStep>();
    auto idle = make<ScreenStep>();
    // The position in this list is the step number, with ScreenStep at 1, 12, 13 and 14.
    // nextGame() checks the index against STEP_COUNT and not the list's size, so the two must
    // change together.
    return {make<HomeGameStep>(),
            idle,
            make<GameStep1>(),
            make<GameStep2>(),
            make<NewGameStep3_1>(),
            make<GameStep4>(),
            make<GameStep5>(),
            make<GameStep6>(),
            make<GameStep7>(),
            make<GameStep8>(),
            make<GameStep9>(),
            make<GameStep10>(),
            idle,
            idle,
            idle,
            make<GameStep11>(),
            make<GameStep12>(),
            make<GameStep13>()};
}

} // namespace

StepDriver::StepDriver(GameRoot& root, std::function<void()> moreGames)
    : m_root(root), m_moreGames(std::move(moreGames)), m_clzList(stepClasses()) {}

void StepDriver::listen() {
    auto& bus = API::eventListener();
    bus.add(GameType::MORE_GAME, {this, [this] { onMoreGame(); }});
    bus.add(GameType::SKIP, {this, &StepDriver::onSkip});
    bus.add(GameType::MID_LOADING, {this, &StepDriver::onMidLoading});
}

void StepDriver::start(MovieClip& main) {
    API::eventListener().add(GameType::NEXT_GAME, {this, [this](BusEvent& event) { nextGame(&event); }});
    m_main = share(main);
    // One before the first step, so that the plain advance below lands on 0.
    m_currentStep = -1;
    nextGame(nullptr);
}

// From step 4, ADD with 2 gives 6, REMOVE with 2 gives 2, and STAY with 0 gives 0, as its number
// is the target itself. No event, no type or an unknown type means one step on.
int StepDriver::indexAfter(const BusEvent* event) const {
    if (!event || !event->dataType)
        return m_currentStep + 1;
    const int data = event->wholeNumber();
    if (event->dataType == BusEvent::ADD)
        return m_currentStep + data;
    if (event->dataType == BusEvent::REMOVE)
        return m_currentStep - data;
    if (event->dataType == BusEvent::STAY)
        return data;
    return m_currentStep + 1;
}

void StepDriver::nextGame(BusEvent* event) {
    if (m_gameStep) {
        m_gameStep->dispose();
        // The step may be the very caller of this change.
        retire(std::move(m_gameStep));
    }
    m_currentStep = indexAfter(event);
    auto main = m_main.lock();
    if (!main)
        return;
    // The frame changes before the step plays, because steps look up their buttons and clips on it
    // by name.
    main->gotoAndStop(m_currentStep + 1);
    if (m_currentStep < 0 || m_currentStep >= STEP_COUNT)
        throw std::out_of_range("还没有定义类对象:" + std::to_string(m_currentStep));
    FadeScreenHelp().start();
    if (m_currentStep == 0)
        startRatingTimer();
    m_gameStep = m_clzList[std::size_t(m_currentStep)]();
    m_gameStep->play(*main);
}

// Runs at each arrival on the title, so several timers can be under way at once. The delay of
// 300000 ms is five minutes.
void StepDriver::startRatingTimer() {
    AdvertService* adverts = m_root.adMob();
    RatingPrompt* rating = m_root.rateBox();
    if (!adverts || !adverts->isSupported() || !rating || rating->isRatingControllerLimitReached())
        return;
    auto timer = std::make_shared<Timer>(RATING_DELAY, 1);
    timer->addListener(Event::COMPLETE, {this, &StepDriver::onRatingTimer});
    trace("STARTING TRACE");
    timer->start();
    m_myTimerRateUs = timer;
    // This list owns the timer; m_myTimerRateUs is a weak pointer and would not keep it alive.
    m_ratingTimers.push_back(std::move(timer));
}

void StepDriver::onRatingTimer() {
    trace("TIMES UP called");
    if (auto latest = m_myTimerRateUs.lock())
        latest->stop();
    AdvertService* adverts = m_root.adMob();
    RatingPrompt* rating = m_root.rateBox();
    // No prompt comes on the title or while the preloader flag is set, as it is during an
    // interstitial. The timer fires once, so a prompt held back here is not tried again by it.
    if (adverts && adverts->isSupported() && rating && m_currentStep > 0 && !m_root.preloaderActive())
        rating->showRatingDialog();
}

void StepDriver::onSkip(BusEvent& event) {
    const int goal = event.wholeNumber();
    if (goal == m_currentStep)
        return;
    // nextGame() adds one, so a skip to 9 stores 8 here and then plays 9. A skip to the current
    // step has already returned and does not restart it.
    m_currentStep = goal - 1;
    nextGame(nullptr);
}

void StepDriver::onMidLoading(BusEvent& event) {
    ++m_showAdCounter;
    AdvertService* adverts = m_root.adMob();
    // The counter also runs without adverts; with them, calls 6, 12, 18 and so on show one.
    if (m_showAdCounter % ADVERT_INTERVAL == 0 && adverts && adverts->isSupported()) {
        adverts->setVisibility(false);
        m_root.setPreloaderActive(true);
        m_root.activateSound(false);
        adverts->addListener(AdvertService::SCREEN_DISMISSED, {this, &StepDriver::onAdvertEnd});
        adverts->addListener(AdvertService::FAILED_LOAD, {this, &StepDriver::onAdvertEnd});
        adverts->showInterstitialAd(true);
    }
    // The wrapped event, such as NEXT_GAME, is passed on without waiting for the advert to close,
    // so the next step is set up meanwhile.
    if (event.copyEvent)
        API::eventListener().send(*event.copyEvent, event.data, event.dataType);
}

// Serves both a closed and a failed advert. Both listeners go whichever event came, so that they
// do not pile up over later adverts.
void StepDriver::onAdvertEnd() {
    m_root.activateSound(true);
    if (AdvertService* adverts = m_root.adMob()) {
        adverts->removeListener(AdvertService::SCREEN_DISMISSED, {this, &StepDriver::onAdvertEnd});
        adverts->removeListener(AdvertService::FAILED_LOAD, {this, &StepDriver::onAdvertEnd});
    }
    m_root.setPreloaderActive(false);
}

void StepDriver::onMoreGame() {
    m_moreGames();
}

} // namespace brimlo
