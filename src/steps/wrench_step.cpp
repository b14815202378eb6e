/*
 * Runs a hold-to-work step in which the tool movie's own frame records the progress. play() finds
 * the clips and arms a press on `m_bowl`; onPress() starts the movie and the per-frame onTick(),
 * and a release stops both, leaving the movie on its frame for the next press to continue. When
 * onTick() finds no frames left, it drops the listeners and the drag and calls showNext().
 */
#include "steps/wrench_step.h"

#include "runtime/runtime.h"
#include "runtime/timeline/movie_clip.h"
#include "webgame/pointer/cursor_manager.h"
#include "webgame/pointer/drag_manager.h"
#include "webgame/pointer/shake_help.h"
#include "webgame/sound/music_controller.h"
#include "webgame/widgets/i_progress_bar.h"

#include <algorithm>

namespace brimlo {

namespace {

constexpr std::string_view WRENCH_SOUND = "wrench";

} // namespace

void GameStep5::play(MovieClip& main) {
    GoldEffectGameStep::play(main);
    m_indexMC = main.find<MovieClip>("indexMC");
    m_hands = main.find<Sprite>("hands");
    m_toolMovie = main.find<MovieClip>("toolMovie");
    m_bowl = main.find<Sprite>("bowl");
    m_tube = m_pet ? m_pet->find<MovieClip>("tube") : nullptr;
    if (m_hands) {
        ShakeHelp::getInstance().setShakeData(*m_hands);
        DragManager::startDrag(*m_hands, true);
        CursorManager::getInstance().setHandsItem(m_hands);
    }
    if (m_bowl)
        m_eventMap.addListener(*m_bowl, PointerEvent::PRESS, {this, &GameStep5::onPress});
    if (m_progressBar && m_toolMovie)
        m_progressBar->setTotal(m_toolMovie->totalFrames());
    if (m_tube) {
        m_tube->setVisible(true);
        m_tube->gotoAndStop(1);
    }
    if (m_toolMovie)
        m_toolMovie->gotoAndStop(1);
    if (m_pet)
        m_pet->setHandCursor(false);
}

void GameStep5::onPress() {
    if (!m_toolMovie)
        return;
    if (m_indexMC)
        m_indexMC->setVisible(false);
    if (m_hands)
        m_hands->setVisible(false);
    m_toolMovie->setVisible(true);
    m_eventMap.addListener(*m_toolMovie, Event::ENTER_FRAME, {this, &GameStep5::onTick});
    // The release is heard on the stage because the pointer may have left the bowl by then; a
    // listener on the bowl would miss that release.
    m_eventMap.addListener(runtime().stage(), PointerEvent::RELEASE, {this, &GameStep5::onRelease});
    m_toolMovie->play();
}

void GameStep5::onTick() {
    const int left = m_toolMovie->totalFrames() - m_toolMovie->currentFrame();
    if (left == 0) {
        m_toolMovie->stop();
        m_toolMovie->setVisible(false);
        if (m_hands)
            m_hands->setVisible(false);
        DragManager::stopDrag();
        ShakeHelp::getInstance().stop();
        stopWorking();
        if (m_bowl)
            m_eventMap.removeListener(*m_bowl, PointerEvent::PRESS, {this, &GameStep5::onPress});
        showNext();
    } else {
        showProgessBar();
        if (m_progressBar)
            m_progressBar->setValue(m_progressBar->value() + 1);
        // The count survives a pause: if work stops at 10, the next sound waits until the count
        // reaches 16.
        if (_sfxDelay % FRAMES_A_SOUND == 0)
            MusicController::getInstance().playSound(WRENCH_SOUND, 1);
        ++_sfxDelay;
    }
    // The tube's frame follows from what is left: 30 or 29 left gives frame 1, 10 left gives 20,
    // and 0 left gives 30.
    if (m_tube && left <= TUBE_FRAMES)
        m_tube->gotoAndStop(std::max(1, TUBE_FRAMES - left));
}

void GameStep5::onRelease() {
    stopWorking();
    if (m_indexMC)
        m_indexMC->setVisible(true);
    if (m_hands)
        m_hands->setVisible(true);
    if (m_toolMovie)
        m_toolMovie->stop();
}

// Shared by the pause and the finish. The press listener on the bowl stays, since a paused step
// needs it to resume; onTick() removes it itself at the end.
void GameStep5::stopWorking() {
    if (m_toolMovie)
        m_eventMap.removeListener(*m_toolMovie, Event::ENTER_FRAME, {this, &GameStep5::onTick});
    m_eventMap.removeListener(runtime().stage(), PointerEvent::RELEASE, {this, &GameStep5::onRelease});
}

void GameStep5::dispose() {
    GoldEffectGameStep::dispose();
}

} // namespace brimlo
