/*
 * Gives the steps their common course: play() finds the bicycle, Next button and progress bar on
 * the main clip, the step's own work leads to showNext(), and a tap on Next cleans up and asks the
 * bus for the next step. GoldEffectGameStep adds a clock that starts in play() and is read once by
 * setScroe(), which turns the time taken into gold. The pet, button, bar and gold text are
 * optional, and a missing one is passed over.
 */
#include "steps/abstract_game_step.h"

#include "platform/log.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "timeline/main_timeline.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/effects/effect_manager.h"
#include "webgame/effects/text_up_utis.h"
#include "webgame/pointer/cursor_manager.h"
#include "webgame/pointer/drag_manager.h"
#include "webgame/pointer/shake_help.h"
#include "webgame/sound/music_controller.h"
#include "webgame/sound/music_name_defined.h"
#include "webgame/state/data_vo.h"
#include "webgame/state/so_data.h"
#include "webgame/widgets/progress_bar.h"
#include "webgame/widgets/skip_step_panel.h"

#include <stdexcept>

namespace brimlo {

namespace {

/// From this frame of the main clip on, Next keeps the paint of the current slot.
constexpr int FIRST_PAINTED_FRAME = 16;
constexpr double FAIR_TIME_FACTOR = 1.5;

} // namespace

void AbstractGameStep::play(MovieClip& main) {
    m_main = &main;
    m_mainHeld = share(main);
    if ((m_pet = main.find<MovieClip>("pet")))
        m_pet->gotoAndStop(DataVo::instance().petNo);
    if ((m_nextBtn = main.find<Sprite>("btnNext"))) {
        m_nextButtonHeld = share(*m_nextBtn);
        m_nextBtn->addListener(PointerEvent::CLICK, {this, &AbstractGameStep::onNext});
        CursorManager::getInstance().addDynamic(*m_nextBtn);
    }
    if (auto* bar = main.find<ProgressBar>(progressBarName())) {
        m_progressBar = bar;
        m_progressBar->setVisible(false);
        m_progressBar->init();
        // Next is hidden here just when there is a bar to wait for; on a screen without one it
        // stays as the timeline shows it.
        if (m_nextBtn)
            m_nextBtn->setVisible(false);
    }
    // Read as the save data reads it, so that a hand-edited store cannot overflow the counter.
    m_nowGold = SOData::myGoldNum();
    if (auto* gold = main.find<TextField>("txtGold"))
        gold->setText(std::to_string(m_nowGold));
}

void AbstractGameStep::showProgessBar() {
    // Once Next has been shown, late progress must not bring the bar back.
    if (m_nextShown || !m_progressBar || m_isShowProgressBar)
        return;
    m_isShowProgressBar = true;
    m_progressBar->show();
    m_progressBar->setValue(0);
}

void AbstractGameStep::showNext() {
    if (m_nextShown)
        return;
    m_nextShown = true;
    runtime().pointer().showCursor();
    if (m_progressBar)
        m_progressBar->hide();
    if (auto next = m_nextButtonHeld.lock()) {
        next->setVisible(true);
        if (auto* clip = dynamic_cast<MovieClip*>(next.get()))
            clip->gotoAndPlay(1);
    }
    MusicController::getInstance().playSound(MusicNameDefined::BTN_show, 1);
}

void AbstractGameStep::onNext() {
    // The paint is saved first, while the main clip is still on this step's frame; the event sent
    // below can move it on.
    if (auto* main = dynamic_cast<MainTimeline*>(m_mainHeld.lock().get());
        main && main->currentFrame() >= FIRST_PAINTED_FRAME && !main->playOnce)
        main->saveBitMapFunc();
    // Taken off before anything is sent, so a second tap cannot ask for another step.
    detachNext();
    MusicController::getInstance().playSound(MusicNameDefined::btn_hide, 1);
    // The driver calls dispose() again when it swaps the step, so this method and its overrides
    // must bear being run twice.
    dispose();
    API::eventListener().send(GameType::MID_LOADING, {}, {}, std::string(GameType::NEXT_GAME));
}

void AbstractGameStep::detachNext() {
    if (auto next = m_nextButtonHeld.lock())
        next->removeListener(PointerEvent::CLICK, {this, &AbstractGameStep::onNext});
}

// Drops what the step may have left in the shared pointer helpers, which outlive it: dynamic
// cursors, the hand item, shake detection and a running drag.
void AbstractGameStep::dispose() {
    detachNext();
    CursorManager::getInstance().clearAllDynamic();
    CursorManager::getInstance().setHandsItem(nullptr);
    ShakeHelp::getInstance().stop();
    DragManager::stopDrag();
    runtime().pointer().showCursor();
}

void GoldEffectGameStep::play(MovieClip& main) {
    AbstractGameStep::play(main);
    m_startTime = runtime().platform().clock.now();
}

void GoldEffectGameStep::dispose() {
    AbstractGameStep::dispose();
    if (auto* main = m_main ? m_main->find<SkipStepPanel>("skipPanel") : nullptr; main && main->isShow())
        main->hide();
    m_eventMap.removeAllListener();
}

// goldType() calls this, so a step that uses setScroe() without an override ends in this
// exception.
int GoldEffectGameStep::standardTime() const {
    throw std::logic_error("this method must be override by subClasses");
}

// With a standard of 20 seconds, 19 gives 3, anything from 20 to just under 30 gives 2, and 30 or
// more gives 1.
int GoldEffectGameStep::goldType() const {
    const double seconds = m_costTime.count() / 1000;
    const double standard = standardTime();
    if (seconds < standard)
        return 3;
    if (seconds < FAIR_TIME_FACTOR * standard)
        return 2;
    return 1;
}

void GoldEffectGameStep::setScroe() {
    if (m_goldGiven)
        return;
    m_goldGiven = true;
    // Must be set before goldType(), which reads it.
    m_costTime = runtime().platform().clock.now() - m_startTime;
    const int type = goldType();
    API::eventListener().send(GameType::EFFECT,
                              EffectParamVo{.musicName = std::string(MusicNameDefined::ADD_GOLD),
                                            .effectName = std::string(EffectType::ADD_GOLD),
                                            .goldType = type});
    // Types run from 1 and the list from 0: in the default list a slow job takes 80, a fair one
    // 100 and a quick one 260.
    const int gold = getCostList()[std::size_t(type - 1)];
    // A zero award still plays the effect above, but leaves the saved gold and the rising text
    // alone.
    if (gold == 0)
        return;
    SOData::goldChange(gold);
    TextUpUtis::addText(gold);
}

} // namespace brimlo
